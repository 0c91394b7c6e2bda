// The financial position of a client: its credit limit with the validity
// date, the value still available (the limit less the open titles) and its
// open titles in the branches of the session's company.

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "simuladores/erp/SessaoVelmo.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/integracao/EntradasVelmo.h"

using namespace velmo_erp;

namespace {

// The ERP day number of a stored "YYYY-MM-DD"; "" gives 0, nullopt a text
// that is no date or a day the window cannot hold.
std::optional<uint16_t> DiaTitulo(const std::string& texto) {
    if (texto.empty()) return uint16_t{0};
    int ano = 0, mes = 0, dia = 0;
    if (texto.size() != 10 || std::sscanf(texto.c_str(), "%4d-%2d-%2d", &ano, &mes, &dia) != 3)
        return std::nullopt;
    return JanelaDatas::Atual().DiaCompacto(ano, mes, dia);
}

}  // namespace

// The filter starts with the client's ERP identifier; an unknown client is
// refused. A client without a limit answers limit and validity 0.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetPosicaoFinanceira_V05(uint32_t* sessao, const void* filtro,
                                                               void* posicao, REG_VQQH_ERRO* erro) {
    if (filtro == nullptr || posicao == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    uint32_t cliente = 0;
    std::memcpy(&cliente, filtro, sizeof cliente);
    {
        Comando existe(chamada.Db(), "SELECT 1 FROM clientes WHERE id = ?");
        existe.Liga(1, cliente);
        if (existe.Passo() != SQLITE_ROW) return chamada.Falha(ERRO_CLIENTE);
    }
    REG_VQQH_POSICAO_FINANCEIRA_V05 p{};
    {
        Comando limite(chamada.Db(),
                       "SELECT valor, validade FROM limites_credito WHERE cliente_id = ?");
        limite.Liga(1, cliente);
        if (limite.Passo() == SQLITE_ROW) {
            const auto validade = DiaTitulo(limite.Texto(1));
            if (!validade) return chamada.Falha(ERRO_DATA);
            p.VlrLimiteCredito = limite.Inteiro(0);
            p.DataValidadeLimiteCredito = *validade;
        }
    }
    std::vector<REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05> titulos;
    int64_t aberto = 0;
    Comando c(chamada.Db(),
              "SELECT t.filial_id, t.forma_id, t.numero_documento, t.data_emissao, "
              "t.data_vencimento, t.valor FROM titulos_abertos t "
              "JOIN filiais f ON f.id = t.filial_id "
              "WHERE t.cliente_id = ? AND f.empresa_id = ? ORDER BY t.data_vencimento, t.id");
    c.Liga(1, cliente).Liga(2, chamada.GetSessao().empresaId);
    while (c.Passo() == SQLITE_ROW) {
        REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05 t{};
        t.PonteiroFilial = static_cast<uint32_t>(c.Inteiro(0));
        t.PonteiroFormaPagto = static_cast<uint32_t>(c.Inteiro(1));
        CopiaTexto(t.NumeroDocumento, c.Texto(2));
        const auto emissao = DiaTitulo(c.Texto(3));
        const auto vencimento = DiaTitulo(c.Texto(4));
        if (!emissao || !vencimento) return chamada.Falha(ERRO_DATA);
        t.DataEmissao = *emissao;
        t.DataVencimento = *vencimento;
        t.VlrTitulo = c.Inteiro(5);
        aberto += t.VlrTitulo;
        titulos.push_back(t);
    }
    p.VlrDisponivel = p.VlrLimiteCredito - aberto;
    p.QuantidadeTitulo = static_cast<uint32_t>(titulos.size());
    p.ListaTitulo = CopiaLista(titulos);
    std::memcpy(posicao, &p, sizeof p);
    return 1;
}
