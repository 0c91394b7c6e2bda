#pragma once
// The entry form's save of a pre-sale or DAV without a window: the checks
// in their order (branch issues the kind, fiscal printer on the pre-sale
// machine, payment, stock, validator) and what each refusal shows and where
// it puts the focus. The form gives its doings as steps.

#include <functional>

#include "davcomum/logica/ProgramaPVDAV.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"

// The header control a refused save puts the focus on (the validator's
// field numbers 2, 3 and 4).
enum class FocoCabecalho { Nenhum, Filial, Vendedor, Cliente };

struct PassosGravacaoPVDAV {
    // The branch in the branch edit issues the program's kind (false: the
    // step showed 389 or 388 and put the focus on the branch).
    std::function<bool()> verificaEmite;
    // Pre-sale: a fiscal printer is configured on this machine.
    std::function<bool()> impressoraFiscal;
    // The form becomes read-only (after 376).
    std::function<void()> somenteLeitura;
    // The working record has a payment condition.
    std::function<bool()> temCondicao;
    // The payment dialog (its Cancel does not stop the save).
    std::function<void()> pagamento;
    // The form into the holder's current record.
    std::function<bool()> coleta;
    // Pre-sale: the stock of every item of the current record.
    std::function<bool()> estoque;
    // The save validator over the current record.
    std::function<bool()> valida;
    // The document's synchronous save.
    std::function<void()> envia;
    std::function<void(FocoCabecalho)> foco;
};

// Servidor: a check found the server lost; told, nothing sent, the form kept.
enum class FimGravacaoPVDAV { Emite, Impressora, Coleta, Estoque, Validacao, Servidor, Enviado };

// Runs the save; `erro` is the rules' error record, read after a refused
// stock check or validation. A validation error with a negative result is
// the program's fatal report, save a lost server's (AvisaServidorPerdidoPVDAV).
FimGravacaoPVDAV ExecutaGravacaoPVDAV(const ProgramaPVDAV& programa,
                                      const PassosGravacaoPVDAV& passos, const CQHDadosErro& erro);

// Whether the branch settings let the branch issue the program's kind.
bool FilialEmitePVDAV(const ProgramaPVDAV& programa, const CQHDadosMestreFilial& filial);
// Shows the program's "not issued here" warning (389 or 388).
void AvisaNaoEmitePVDAV(const ProgramaPVDAV& programa);

// The validator's field number → header focus.
FocoCabecalho FocoDoCampoCabecalho(uint16_t campo);
