#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace gaugix::testing {

// The part of `window` of type `Part` (and object name `name`, when given), found in the
// window's object tree as a GUI test finds what the user sees. A missing part fails the test
// and ends it by an exception, which GoogleTest reports.
template <class Part>
Part& FindPart(const QObject& window, const QString& name = {}) {
    Part* part = window.findChild<Part*>(name);
    if (part == nullptr) {
        const std::string what = std::string("no ") + typeid(Part).name() + " named \"" +
                                 name.toStdString() + "\" in the window";
        ADD_FAILURE() << what;
        throw std::logic_error(what);
    }
    return *part;
}

}  // namespace gaugix::testing
