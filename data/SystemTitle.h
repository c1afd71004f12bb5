#pragma once
// How a system is named wherever systems are listed: its description, or "<No Name>: 007"
// for system 7 without one.

#include <QString>

// The title of system 1..250 of the project in memory.
QString SystemTitle(int systemIndex);
