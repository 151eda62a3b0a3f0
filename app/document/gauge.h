#pragma once

namespace tarvone {

/// Shows how far a long computation has come. This base shows nothing, for callers with no window.
class Gauge {
public:
    virtual ~Gauge() = default;

private:
    friend class GaugeScope;

    virtual void SetVisible(bool /*visible*/) {}
    virtual void SetProgress(int /*percent*/) {}

    int openScopes_ = 0;
};

/// Shows the gauge, starting from 0, while it lives. Scopes may nest.
class GaugeScope {
public:
    explicit GaugeScope(Gauge& gauge);
    GaugeScope(const GaugeScope&) = delete;
    GaugeScope& operator=(const GaugeScope&) = delete;
    ~GaugeScope();

    /// Rounded and brought into 0..100. Cheap enough to call for every point or row.
    void SetProgress(double percent);

private:
    Gauge& gauge_;
};

}  // namespace tarvone
