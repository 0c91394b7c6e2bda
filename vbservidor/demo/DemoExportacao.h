#pragma once
// The demo site's export layouts, for the export programs VbEnvioCupons and
// VbEnvioPerif: one coupon layout and one product layout, each written
// through the facade only when no layout of its kind exists yet (the
// product layout only when the ERP has a product category).

#include <string>

class CQHBufferDados;

// False with the reason when a layout could not be read or stored.
bool GravaExportacoesDemo(CQHBufferDados& fachada, std::string* erro);
