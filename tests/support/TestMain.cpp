#include "TestRegistry.h"

#include <QApplication>
#include <QTranslator>
#include <QtTest>

#include <map>
#include <memory>
#include <string>

namespace {
std::map<std::string, TestRegistry::Factory> &registry()
{
    static std::map<std::string, TestRegistry::Factory> tests;
    return tests;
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
    return failures == 0 ? 0 : 1;
}
