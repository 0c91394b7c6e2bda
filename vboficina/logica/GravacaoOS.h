#pragma once
// The save of a service order without a window ("Gravar"): the branch
// check (434), the payment dialog first when the order has no payment
// condition, the form's collection, the validation, question 430 for an
// order that must be cancelled, and the focus that a refusal puts on its
// field.

#include <cstdint>
#include <functional>

#include "vbnucleo/registros/QHDadosErro.h"

// The form's steps; each is called at most once, in this order.
struct PassosGravacaoOS {
    bool empresaAberta = false;
    bool manter = false;                        // ManterDAVOS
    std::function<bool()> verificaEmite;        // VerificaEmiteDAVOS
    std::function<uint32_t()> condicaoPagto;    // of the working record
    std::function<void()> pagamento;            // client into the record, payment dialog
    std::function<bool()> coleta;               // ColetaRegistro
    std::function<bool()> valida;               // the save validator
    std::function<bool()> precisaCancelar;      // the rules' PrecisaCancelar
    std::function<void()> envia;                // EnviaRegistros
    std::function<const CQHDadosErro&()> erro;  // the rules' error record after a refusal
    // Page 0 selected and the general tab's SetFocoCampo with the field.
    std::function<void(uint16_t campo)> foco;
};

enum class ResultadoGravacaoOS {
    SemPermissao,   // no company or no ManterDAVOS: nothing happens
    NaoEmite,       // the branch does not issue DAV-OS (434 shown)
    NaoColetado,    // the form refused to collect
    Recusado,       // the validation's message shown
    NaoConfirmado,  // question 430 answered No
    Enviado,
};

ResultadoGravacaoOS GravaOS(const PassosGravacaoOS& passos);

// A refusal on these fields puts the focus in the general tab: branch 2,
// salesperson 3, client 4, "Tipo:" 19, the object panel 20 to 25.
bool CampoDaPaginaGeral(uint16_t campo);

// The branch issues DAV-OS (ConfiguracaoPAF_EmiteDAVOS 1): true. Otherwise,
// while the message guard is on, 434 is shown with the guard off and the
// focus goes to the branch; false.
bool VerificaEmiteDAVOS(bool emite, bool* guarda, const std::function<void()>& focoFilial);
