/*
 * Keeps the figures and titles of one customer and replaces them through a reader function.
 * SaiDoCliente decides between reading, clearing and doing nothing; m_mostrado holds the customer
 * of a successful read, or 0. LeitorServidor builds a reader that opens its own server access on
 * each call.
 */
#include "vbtelas/menufiscal/LogicaPosicaoFinanceira.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbtelas/menufiscal/LogicaRegistrosPAF.h"

LogicaPosicaoFinanceira::Leitor LogicaPosicaoFinanceira::LeitorServidor(const std::string& empresa,
                                                                        uint32_t usuario,
                                                                        int32_t sessao,
                                                                        bool conexaoLocal) {
    // Captures by value, so the reader can outlive the arguments it was built from.
    return [=](uint32_t cliente, CQHDadosPosicaoFinanceira& posicao) -> long {
        if (conexaoLocal && !LogicaRegistrosPAF::SessaoServidorDisponivel()) return E_FAIL;
        // The position lives only in the server base.
        CQHBaseParaRotinas servidor;
        servidor.SetBaseLocal(false);
        const long r = servidor.Inicializa(empresa, usuario, sessao);
        if (r < 0) return r;
        _REG_QH_FILTRO_POSICAO_FINANCEIRAPS filtro{};
        filtro.PonteiroCliente = cliente;
        const long lido = servidor.GetConexoes()->GetPosicaoFinanceira(filtro, &posicao);
        // A status of success with an error code set is only a warning without figures, so it
        // counts as failure.
        if (lido >= 0 && servidor.GetConexoes()->GetUltimoErro()->GetCodigoErro() != 0)
            return E_FAIL;
        return lido;
    };
}

void LogicaPosicaoFinanceira::Limpa() {
    m_mostrado = 0;
    m_posicao.Limpar();
    m_titulos.RemoveTodos();
}

LogicaPosicaoFinanceira::Resultado LogicaPosicaoFinanceira::SaiDoCliente(uint32_t cliente) {
    // Zero must not match an empty m_mostrado here, or it would return Nada instead of Limpo.
    if (cliente != 0 && cliente == m_mostrado) return Resultado::Nada;
    if (cliente == 0) {
        Limpa();
        return Resultado::Limpo;
    }
    CQHDadosPosicaoFinanceira lida;
    if (m_leitor(cliente, lida) < 0) {
        Limpa();
        MostraMensagem(kMensagemFalha, MB_ICONWARNING);
        return Resultado::Falhou;
    }
    m_posicao = lida;
    m_titulos = lida.GetListaTitulo();
    m_mostrado = cliente;
    return Resultado::Lido;
}
