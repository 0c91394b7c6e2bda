// The ERP master-data group on small bases.

#include "vbnucleo/check/QHCheckConexaoVelmo.h"

#include <gtest/gtest.h>

#include "vbnucleo/check/CheckTeste.h"
