#pragma once
// Test helpers: every named field of an ERP-side record object set to a value
// derived from a seed (Preenche), and every named field of two objects compared
// (ConfereCampos).

#include "vbnucleo/integracao/PreenchimentoVelmoCadastros.h"
#include "vbnucleo/integracao/PreenchimentoVelmoFiscais.h"
#include "vbnucleo/integracao/PreenchimentoVelmoNotas.h"
#include "vbnucleo/integracao/PreenchimentoVelmoSessao.h"
