/*
 * Defines the destructor of the service-order entry record outside its header.
 */
#include "vbnucleo/registros/QHDadosPVDAVInfoOS.h"

CQHDadosPVDAVInfoOS::~CQHDadosPVDAVInfoOS() = default;
