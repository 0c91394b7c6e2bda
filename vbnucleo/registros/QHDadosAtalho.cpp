/*
 * Holds the out-of-line definition of the shortcut record's defaulted virtual destructor.
 */
#include "vbnucleo/registros/QHDadosAtalho.h"

CQHDadosAtalho::~CQHDadosAtalho() = default;
