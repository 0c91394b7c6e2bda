/*
 * Decides how a failed weighing ends: read again, use a typed weight or cancel. The outcome lives
 * in m_resposta and m_peso, which the window changes through its buttons and the engine reads
 * through GetRespostaBalanca. It starts as cancelled, so closing without a choice counts as giving
 * up.
 */
#include "vbtelas/venda/ModeloMensagemBalanca.h"

#include <utility>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/kit/RotinasTela.h"

ModeloMensagemBalanca::ModeloMensagemBalanca(uint32_t usuario, Seams seams)
    : m_usuario(usuario), m_seams(std::move(seams)) {}

bool ModeloMensagemBalanca::PermissaoInformarPeso(CQHBufferDados* conexoes, uint32_t usuario) {
    if (!conexoes) return false;
    CQHDadosUsuarioPermissao permissao;
    // A failed read denies the right, which sends the cashier to the supervisor's authorisation.
    if (conexoes->LeBufferUsuarioPermissao(usuario, &permissao) < 0) return false;
    return permissao.GetPermissao_InformarPesoBalanca() != 0;
}

bool ModeloMensagemBalanca::ConfirmaPeso(CY peso, JanelaTela dono) {
    if (peso.int64 != 0) return true;
    MostraMensagem(static_cast<wxWindow*>(dono), kPesoZero, MB_OK | MB_ICONWARNING);
    return false;
}

void ModeloMensagemBalanca::Cancela() {
    m_resposta = Cancelado;
    m_peso = CY{};
}

bool ModeloMensagemBalanca::Informa(JanelaTela dono) {
    if (!m_seams.podeInformar || !m_seams.podeInformar(m_usuario)) {
        if (!m_seams.autoriza) return false;
        const CQHTelaEmissaoCupom::Autorizacao a = m_seams.autoriza();
        if (!a.inicializado || !a.ok) return false;
        // Authorising is not enough: the supervisor must hold the right too. That user is not
        // stored, so the next attempt asks again.
        if (!m_seams.podeInformar(a.usuario)) {
            MostraMensagem(static_cast<wxWindow*>(dono), kSemPermissao, MB_OK | MB_ICONWARNING);
            return false;
        }
    }
    if (!m_seams.informaPeso) return false;
    const std::optional<CY> peso = m_seams.informaPeso();
    // Cancelling the entry leaves the earlier answer and weight as they were.
    if (!peso) return false;
    m_peso = *peso;
    m_resposta = PesoInformado;
    return true;
}

CQHTelaEmissaoCupom::RespostaBalanca ModeloMensagemBalanca::GetRespostaBalanca() const {
    CQHTelaEmissaoCupom::RespostaBalanca r;
    r.resposta = m_resposta;
    // Choosing a new reading does not clear m_peso, so a weight typed before is held back here and
    // zero is returned.
    r.peso = m_resposta == PesoInformado ? m_peso : CY{};
    return r;
}
