#pragma once
// Shared set-up of the Qt Test programs.
#include <QtTest>
