#pragma once
// The window's texts come from the program's UTF-8 strings.
#include <QString>
#include <string>

namespace prijslab {

inline QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

} // namespace prijslab
