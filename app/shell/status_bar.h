#pragma once

#include <array>

#include <QElapsedTimer>
#include <QStatusBar>

#include "app/document/gauge.h"
#include "app/shell/readout.h"

class QLabel;
class QProgressBar;

namespace tarvone {

/// The hint line, which the gauge covers during a long computation, and the cursor readout.
class StatusBar : public QStatusBar, public Gauge {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent = nullptr);

    void ShowHintInStatusLine(const QString& hint);

    /// Stays until the next one, or until it is cleared.
    void ShowReadout(const Readout& readout);

    /// Leaves the whole width to the hint line.
    void ClearReadout();

private:
    struct FieldLabels {
        QLabel* head;
        QLabel* value;
    };

    QWidget* BuildReadout();
    void SetVisible(bool visible) override;
    void SetProgress(int percent) override;

    QLabel* statusLine_;
    QWidget* readout_;
    QProgressBar* gauge_;
    QElapsedTimer sinceGaugePainted_;
    std::array<FieldLabels, 5> fields_{};
};

}  // namespace tarvone
