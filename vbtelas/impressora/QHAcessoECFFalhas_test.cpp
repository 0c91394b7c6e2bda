#include "vbtelas/impressora/AcessoECFTeste.h"
