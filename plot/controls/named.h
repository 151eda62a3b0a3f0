#pragma once

#include <utility>

namespace tarvone {

/// A new widget with an object name. The layout that it is put into gives it its owner.
template <class Widget, class... Arguments>
Widget* Named(const char* name, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

}  // namespace tarvone
