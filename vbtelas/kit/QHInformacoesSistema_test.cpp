#include "vbtelas/kit/QHInformacoesSistema.h"

#include <gtest/gtest.h>
