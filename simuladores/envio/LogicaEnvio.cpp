/*
 * Reads the export layouts of one kind, coupons or products, and stores one back with a new field
 * order. Carrega fills the list that Grava later indexes, so it has to come first. Failures are
 * found in the connection's return value or its last error, shown as a warning, and returned as
 * false.
 */
#include "simuladores/envio/LogicaEnvio.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/regras/QHTrataDadosExportacao.h"

bool LogicaEnvio::PodeConsultar(const CQHDadosUsuarioPermissao& p) const {
    if (m_tipo == Tipo::Cupons)
        return p.GetPermissao_ConsultarExportacaoCupons() != 0 || PodeManter(p);
    return p.GetPermissao_ConsultarExportacaoProdutos() != 0 || PodeManter(p);
}

bool LogicaEnvio::PodeManter(const CQHDadosUsuarioPermissao& p) const {
    return (m_tipo == Tipo::Cupons ? p.GetPermissao_ManterExportacaoCupons()
                                   : p.GetPermissao_ManterExportacaoProdutos()) != 0;
}

bool LogicaEnvio::TemAviso() { return GetConexoes()->GetUltimoErro()->GetCodigoErro() != 0; }

// Returns false on both branches so that a caller can warn and fail in a single return.
bool LogicaEnvio::Aviso() {
    const CQHDadosErro& erro = *GetConexoes()->GetUltimoErro();
    if (erro.GetCodigoErro() != 0)
        MostraMensagem(static_cast<int32_t>(erro.GetCodigoErro()), MB_ICONWARNING);
    else
        // No message number: the reason the connection gave, as a warning.
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO,
                            "Falha de acesso aos dados: " + std::to_string(erro.GetHr()));
    return false;
}

bool LogicaEnvio::Carrega() {
    m_layouts.RemoveTodos();
    _REG_QH_FILTRO_EXPORTACAOPS filtro{};
    filtro.TipoExportacao = TipoExportacao();
    // A connection that does not offer the read answers with a warning only.
    if (GetConexoes()->BuscaExportacao(filtro, &m_layouts, 0xffff) < 0 || TemAviso()) {
        // Drops whatever a failed read had already added, so no partial list is offered for
        // editing.
        m_layouts.RemoveTodos();
        return Aviso();
    }
    return true;
}

bool LogicaEnvio::Grava(int indice, const T_Lista<CQHDadosExportacaoCampo>& campos) {
    if (indice < 0 || indice >= m_layouts.GetQuantidade()) return false;
    // Works on a copy: if the rules or the store refuse it, the list in memory still holds the
    // layout as it was.
    CQHDadosExportacao layout = m_layouts.GetRef(indice);
    layout.RemoveTodosCampo();
    for (int i = 0; i < campos.GetQuantidade(); ++i) layout.AdicionaCampo(campos.GetRef(i));
    CQHTrataDadosExportacao regras;
    regras.SetConexoes(GetConexoes());
    regras.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    if (!regras.ValidarGravacao(&layout)) return Aviso();
    uint32_t gravado = 0;
    if (GetConexoes()->GravaExportacao(layout.GetPonteiroExportacao(), &layout, &gravado) < 0 ||
        TemAviso())
        return Aviso();
    // The store reports the record pointer it used; keeping it makes the next store of this layout
    // address the same record.
    layout.SetPonteiroExportacao(gravado);
    m_layouts.GetRef(indice) = layout;
    return true;
}
