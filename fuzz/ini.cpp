// Kestrion's settings file (Kestrion.INI): the input is the file, read for
// the entries the tool reads, then one entry written and read back. The file
// lives in a temporary folder of this run.
#include "FuzzInput.h"

#include "platform/IniFile.h"
#include "platform/Numbers.h"

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> g_folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    plat::InitApplicationLocale();
    g_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/galvora-fuzz-XXXXXX"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = g_folder->filePath(QStringLiteral("Kestrion.INI")).toStdString();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const plat::IniFile ini(path);
    for (const char* key : { "Port", "Baud", "Byte", "Parity" })
        ini.GetInt("Com", key, 1);
    ini.GetInt("Load", "Type", 0);
    ini.GetString("Com", "Port");

    // What the dialog writes on closing is what it reads next time.
    FUZZ_CHECK(ini.WriteInt("Com", "Baud", 3));
    FUZZ_CHECK(ini.GetInt("Com", "Baud", -1) == 3);
    FUZZ_CHECK(ini.WriteInt("Load", "Type", 1));
    FUZZ_CHECK(ini.GetInt("Load", "Type", -1) == 1);
    FUZZ_CHECK(ini.GetInt("Com", "Baud", -1) == 3);
    return 0;
}
