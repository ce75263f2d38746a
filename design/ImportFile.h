// The step every import reader shares: the file is read whole, and only its
// bytes are parsed, so a file that cannot be read gives an error result and
// never half a result.
#pragma once

#include "common/FileBytes.h"

#include <QString>
#include <string>
#include <string_view>
#include <utility>

namespace design {

// Reads the named file and returns `parse(bytes)`, the bytes handed over as
// a std::string&& (a parser that takes a std::string_view reads them in
// place; one that takes the string may let them go before it is done). When
// the file cannot be opened or read: a default Result with ok false and the
// error naming the file; a parse that refuses the bytes gets the file's name
// put before its error. Result needs the members `bool ok` and `QString error`.
template <class Result, class Parse> Result ReadImportFile(const QString& path, Parse parse)
{
    std::string bytes;
    QString error;
    if (!common::ReadFileBytes(path, bytes, &error)) {
        Result failed;
        failed.ok = false;
        failed.error = error;
        return failed;
    }
    Result result = parse(std::move(bytes));
    if (!result.ok)
        result.error = path + ": " + result.error;
    return result;
}

} // namespace design
