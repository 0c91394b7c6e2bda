/*
 * Defines the destructor of the printer operation record.
 */
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"

CQHDadosControleEmissorECF::~CQHDadosControleEmissorECF() = default;
