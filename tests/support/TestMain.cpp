#include "TestRegistry.h"

#include <QApplication>
#include <QTranslator>
#include <QtTest>

#include <dlfcn.h>
#include <link.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
std::map<std::string, TestRegistry::Factory> &registry()
{
    static std::map<std::string, TestRegistry::Factory> tests;
    return tests;
}

// X's GL driver, which Qt's X11 platform loads with the first window, is unloaded when the
// application closes its display. What the driver still held then looks leaked to the leak
// check at exit, from an "<unknown module>" that no suppression can name, so a clean run fails on
// one machine's GL driver and not another's. Every library loaded now stays loaded to the end,
// so their memory stays theirs; the suites' own code is in the executable and is checked as ever.
void keepLoadedLibrariesToTheEnd()
{
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *names) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string> *>(names)->emplace_back(info->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string &library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
} // namespace

int TestRegistry::add(const char *name, Factory factory)
{
    registry()[name] = factory;
    return static_cast<int>(registry().size());
}

// Usage: <suite> [TestClass] [QtTest options]. Without a class name every class runs.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // German texts read as the program shows them: its German catalogue, where the suite embeds
    // it, turns a counted noun singular.
    QTranslator german;
    if (german.load(QStringLiteral("Tempovik_de"), QStringLiteral(":/languages/")))
        QCoreApplication::installTranslator(&german);
    QStringList args = app.arguments();
    std::string only;
    if (args.size() > 1 && registry().count(args.at(1).toStdString())) {
        only = args.at(1).toStdString();
        args.removeAt(1);
    }
    int failures = 0;
    for (const auto &entry : registry()) {
        if (!only.empty() && entry.first != only)
            continue;
        std::unique_ptr<QObject> test(entry.second());
        failures += QTest::qExec(test.get(), args);
    }
    keepLoadedLibrariesToTheEnd();
    return failures == 0 ? 0 : 1;
}
