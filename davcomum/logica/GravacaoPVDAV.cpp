/*
 * Drives the save of a pre-sale or DAV as a fixed chain of callbacks supplied by the form, and
 * names the point where it ended. The stock check and the validator come after the form has been
 * collected, since they work on the current record. They report through the shared error record,
 * which is read only after one of them returns false.
 */
#include "davcomum/logica/GravacaoPVDAV.h"

#include "davcomum/logica/LogicaDocumentoPVDAV.h"
#include "framework/QHZVFCException.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"

namespace {

constexpr int32_t kImpressoraFiscalConfigurada = 376;

}  // namespace

// Other field numbers give Nenhum, which the focus step still receives.
FocoCabecalho FocoDoCampoCabecalho(uint16_t campo) {
    switch (campo) {
        case 2:
            return FocoCabecalho::Filial;
        case 3:
            return FocoCabecalho::Vendedor;
        case 4:
            return FocoCabecalho::Cliente;
        default:
            return FocoCabecalho::Nenhum;
    }
}

// Only the value 1 counts as permission; a kind other than the two named falls under the DAV
// setting.
bool FilialEmitePVDAV(const ProgramaPVDAV& programa, const CQHDadosMestreFilial& filial) {
    switch (programa.tipo) {
        case CQHDadosPVDAV::kTipoPV:
            return filial.GetConfiguracaoPAF_EmitePV() == 1;
        case CQHDadosPVDAV::kTipoDAVOS:
            return filial.GetConfiguracaoPAF_EmiteDAVOS() == 1;
        default:
            return filial.GetConfiguracaoPAF_EmiteDAV() == 1;
    }
}

void AvisaNaoEmitePVDAV(const ProgramaPVDAV& programa) {
    MostraMensagem(programa.mensagemNaoEmite, MB_ICONWARNING);
}

// The steps for the branch, condition, payment, collection, validation and sending are called
// untested, and an empty std::function would throw. The printer, read-only, stock and focus steps
// may be left empty.
FimGravacaoPVDAV ExecutaGravacaoPVDAV(const ProgramaPVDAV& programa,
                                      const PassosGravacaoPVDAV& passos, const CQHDadosErro& erro) {
    if (!passos.verificaEmite()) return FimGravacaoPVDAV::Emite;
    if (programa.somenteLeitura && passos.impressoraFiscal && passos.impressoraFiscal()) {
        MostraMensagem(kImpressoraFiscalConfigurada, MB_ICONWARNING);
        if (passos.somenteLeitura) passos.somenteLeitura();
        return FimGravacaoPVDAV::Impressora;
    }
    // The condition is not asked for again, so a cancelled dialog goes on to the collection.
    if (!passos.temCondicao()) passos.pagamento();
    if (!passos.coleta()) return FimGravacaoPVDAV::Coleta;
    if (programa.verificaEstoque && passos.estoque && !passos.estoque()) {
        // Asked before the error code is used, so a lost connection is not shown as a stock
        // message.
        if (AvisaServidorPerdidoPVDAV(erro.GetHr())) return FimGravacaoPVDAV::Servidor;
        const auto numero = static_cast<int32_t>(erro.GetCodigoErro());
        if (erro.GetTipoErro() == CQHDadosErro::kQuestionamento) {
            // The second button is the default, so Enter alone answers No; Yes goes on to the
            // validator.
            if (MostraMensagem(numero, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
                return FimGravacaoPVDAV::Estoque;
        } else {
            MostraMensagem(numero, MB_ICONWARNING);
            return FimGravacaoPVDAV::Estoque;
        }
    }
    if (passos.valida()) {
        // The step returns nothing, so Enviado says that the save was run, not that the document
        // was stored.
        passos.envia();
        return FimGravacaoPVDAV::Enviado;
    }
    if (AvisaServidorPerdidoPVDAV(erro.GetHr())) return FimGravacaoPVDAV::Servidor;
    if (erro.GetHr() < 0) {
        ReportaErroFatal(static_cast<uint32_t>(erro.GetHr()), programa.gravar.numero,
                         static_cast<int32_t>(erro.GetCodigoServidor()), programa.fonteFormView,
                         programa.gravar.linha, kCompilacaoFramework);
    }
    MostraMensagem(static_cast<int32_t>(erro.GetCodigoErro()), MB_ICONWARNING);
    if (passos.foco) passos.foco(FocoDoCampoCabecalho(erro.GetCampoErro()));
    return FimGravacaoPVDAV::Validacao;
}
