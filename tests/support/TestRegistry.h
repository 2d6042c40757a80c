#pragma once

#include <QObject>

// Several QtTest classes share one executable per area. Each test source registers its
// class with TEMPOVIK_TEST; CTest runs every class as its own test (`tst_model TestLap`).
namespace TestRegistry {
using Factory = QObject *(*)();
int add(const char *name, Factory factory);
} // namespace TestRegistry

#define TEMPOVIK_TEST(Class)                                                                       \
    static const int registered##Class                                                            \
        = TestRegistry::add(#Class, []() -> QObject * { return new Class; });
