#include "vbtelas/kit/FormatacaoTelas.h"

#include <gtest/gtest.h>
