/*
 * A save passes the wrapped rules first, then their discount check for the current user; only a
 * refusal of the discounts leads to PedeAutorizacao. Without wrapped rules both methods answer
 * false.
 */
#include "vbtelas/venda/QHValidaGravacao.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"

CQHValidaGravacao::~CQHValidaGravacao() = default;

bool CQHValidaGravacao::ValidarGravacao(CQHDadosRegBase* registro) {
    if (!TrataDados || !TrataDados->ValidarGravacao(registro)) return false;
    if (TrataDados->ValidarDescontos(registro, GetUsuario())) return true;
    return PedeAutorizacao(registro);
}

bool CQHValidaGravacao::PedeAutorizacao(CQHDadosRegBase* registro) {
    if (!TrataDados) return false;
    // Each turn asks again, so a supervisor whose limit is too low leads back to question 720. The
    // loop ends on approval, a refusal (398) or a failed permission read, which returns false
    // without 398.
    for (;;) {
        CQHDadosUsuarioPermissao permissao;
        if (GetConexoes()->LeBufferUsuarioPermissao(GetUsuario(), &permissao) < 0) return false;
        if (MostraMensagem(720, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
            return Aviso(398, 0);
        }
        CQHTelaEmissaoCupom::Autorizacao autorizacao;
        if (m_tela) autorizacao = m_tela->SolicitaAutorizacao();
        if (!autorizacao.inicializado || !autorizacao.ok) return Aviso(398, 0);
        if (TrataDados->ValidarDescontos(registro, autorizacao.usuario)) {
            // The cast gives null for other records, which are approved but not marked.
            if (auto* documento = dynamic_cast<CQHDadosPVDAV*>(registro)) {
                documento->SetDescontoAutorizado(1);
            }
            return true;
        }
    }
}
