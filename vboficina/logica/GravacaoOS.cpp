/*
 * Runs the save of a service order as a chain of callbacks in which the first refusal ends the
 * chain and gives the result. The validator's error record decides between a fatal report and a
 * warning with an optional focus move. The branch check, offered to the form as a separate
 * function, uses a guard flag held by the caller.
 */
#include "vboficina/logica/GravacaoOS.h"

#include "davcomum/logica/ProgramaPVDAV.h"
#include "framework/QHZVFCException.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"

namespace {

constexpr int32_t kPerguntaCancelar = 430;

}  // namespace

ResultadoGravacaoOS GravaOS(const PassosGravacaoOS& p) {
    using R = ResultadoGravacaoOS;
    if (!p.empresaAberta || !p.manter) return R::SemPermissao;
    if (!p.verificaEmite()) return R::NaoEmite;
    // A new order gets its first payment plan here; cancelling the dialog
    // still lets the save go on to the validation.
    if (p.condicaoPagto() == 0) p.pagamento();
    if (!p.coleta()) return R::NaoColetado;
    if (!p.valida()) {
        const CQHDadosErro& erro = p.erro();
        if (erro.GetTipoErro() == CQHDadosErro::kErro) {
            const FatalPVDAV& f = kProgramaOficina.gravar;
            ReportaErroFatal(static_cast<uint32_t>(erro.GetHr()), f.numero,
                             static_cast<int32_t>(erro.GetCodigoServidor()),
                             kProgramaOficina.fonteFormView, f.linha, kCompilacaoFramework);
        }
        // A custom warning carries its own text; other refusals carry a message number.
        if (erro.GetTipoErro() == CQHDadosErro::kAvisoPersonalizado)
            MostraMensagemTexto(TIPO_MENSAGEM_AVISO, erro.GetMensagemErro());
        else
            MostraMensagem(static_cast<int32_t>(erro.GetCodigoErro()), MB_ICONWARNING);
        if (CampoDaPaginaGeral(erro.GetCampoErro())) p.foco(erro.GetCampoErro());
        return R::Recusado;
    }
    // No is the default button, and any answer other than Yes leaves the order unsent.
    if (p.precisaCancelar() &&
        MostraMensagem(kPerguntaCancelar, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return R::NaoConfirmado;
    p.envia();
    return R::Enviado;
}

bool CampoDaPaginaGeral(uint16_t campo) {
    return campo == 2 || campo == 3 || campo == 4 || campo == 19 || (campo >= 20 && campo <= 25);
}

bool VerificaEmiteDAVOS(bool emite, bool* guarda, const std::function<void()>& focoFilial) {
    if (emite) return true;
    if (*guarda) {
        *guarda = false;
        MostraMensagem(kProgramaOficina.mensagemNaoEmite, MB_ICONWARNING);
        focoFilial();
        *guarda = true;
    }
    return false;
}
