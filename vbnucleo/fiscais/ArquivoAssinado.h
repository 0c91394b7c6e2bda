#pragma once
// The signed-file writer moved down to the generator base's folder, so that
// every fiscal and tax-authority generator reaches it; kept here for the
// fiscal files' includes.

#include "vbnucleo/geradores/ArquivoAssinado.h"
