#pragma once
// Registers the control panel and the sale dialogs it leads to with the
// kit's screen factory, under their dialog ids: 12123 panel, 12124 sale
// parameters, 12125 customer data, 12141 coupon cancellation, 12142 item
// cancellation, 12164 item discount. Each screen works on the engine that
// is running the activity (CQHControleEmissaoCupomFiscal::GetTelaAtividade);
// opened outside an activity it cannot run and answers IDCANCEL. The
// point-of-sale program calls this once at start-up.

#include <optional>

#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class wxWindow;

void RegistraTelasPainelControle();

// The screen seam's AbreDialogo for the dialogs of this folder (sale
// parameters 3 and 4, customer data 6), run over the engine with its own
// company, user, session and connections: true when the dialog ended with
// OK; nothing for a dialog that is not one of them.
std::optional<bool> AbreDialogoPainelControle(CQHTelaEmissaoCupom::Dialogo dialogo,
                                              CQHControleEmissaoCupomFiscal& motor, wxWindow* pai);
