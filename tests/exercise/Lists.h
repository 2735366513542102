#pragma once

#include <QList>

#include <vector>

// Note lists as the tests compare them: QCOMPARE prints a QList<int> in full
// where it fails.
using IntList = QList<int>;

inline IntList toList(const std::vector<int> &values) { return IntList(values.begin(), values.end()); }
