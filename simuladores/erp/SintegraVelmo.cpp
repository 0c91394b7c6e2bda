#include "simuladores/erp/SintegraVelmo.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/base/TextoFiscal.h"

namespace velmo_erp {

namespace {

constexpr std::size_t kLargura = 126;

// A numeric field: right-aligned, zero-filled. A value too wide for it keeps
// all its digits, so that the line's width check refuses the file.
std::string N(int64_t valor, std::size_t largura) {
    std::string s = std::to_string(valor < 0 ? 0 : valor);
    if (s.size() < largura) s.insert(0, largura - s.size(), '0');
    return s;
}

// A text field: fiscal text, left-aligned, blank-filled, cut.
std::string X(const std::string& texto, std::size_t largura) {
    std::string s = CTextoFiscal::Campo(texto).substr(0, largura);
    s.resize(largura, ' ');
    return s;
}

std::string Digitos(const std::string& texto) {
    std::string s;
    for (char c : texto) {
        if (c >= '0' && c <= '9') s += c;
    }
    return s;
}

// The last `largura` digits of a text (a telephone into a shorter field).
int64_t UltimosDigitos(const std::string& texto, std::size_t largura) {
    std::string d = Digitos(texto);
    if (d.size() > largura) d = d.substr(d.size() - largura);
    return d.empty() ? 0 : std::stoll(d);
}

// Money (ten-thousandths) to cents, half away from zero.
int64_t Centavos(int64_t cy) { return (cy >= 0 ? cy + 50 : cy - 50) / 100; }
// A quantity (ten-thousandths) to thousandths, half away from zero.
int64_t Milesimos(int64_t cy) { return (cy >= 0 ? cy + 5 : cy - 5) / 10; }
// The ICMS of a base in cents at a rate in ten-thousandths of a percent.
int64_t Icms(int64_t base, int64_t aliquota) { return (base * aliquota + 500000) / 1000000; }

std::optional<int64_t> Dia(uint32_t numero) {
    if (numero == 0 || numero > 0xFFFF) return std::nullopt;
    const auto d = JanelaDatas::Atual().DecompoeDia(static_cast<uint16_t>(numero));
    if (!d) return std::nullopt;
    return int64_t{d->ano} * 10000 + d->mes * 100 + d->dia;
}

// "1800" for 18 %, as the 60 registers write a taxed rate.
std::string Aliquota4(int64_t aliquota) {
    char s[32];
    std::snprintf(s, sizeof s, "%04lld", static_cast<long long>((aliquota + 50) / 100));
    return s;
}

// An item's tax situation or rate: a service is "ISS"; F, I and N as they
// stand; a taxed item its rate.
std::string Situacao(const REG_VQ_CUPOM_ITEM_V03& item) {
    if (item.TipoProdutoServico == 'S' || item.SituacaoTributaria == 'S') return "ISS";
    if (item.SituacaoTributaria == 'F' || item.SituacaoTributaria == 'I' ||
        item.SituacaoTributaria == 'N') {
        return std::string(1, static_cast<char>(item.SituacaoTributaria));
    }
    return Aliquota4(item.Impostos[0]);
}

bool Tributado(const std::string& situacao) {
    return situacao.size() == 4 && situacao != "CANC" && situacao != "DESC";
}

struct Produto {
    std::string codigo, nome, ncm, unidade;
    int64_t aliquota = 0;  // of its first taxed sale
};

struct Soma {
    int64_t quantidade = 0;  // thousandths
    int64_t valor = 0;       // cents
    int64_t base = 0;
    int64_t icms = 0;
};

class Escritor {
public:
    Escritor(sqlite3* db, int64_t empresaId) : m_db(db), m_empresa(empresaId) {}

    Erro Gera(const REG_VQ_PARAMETROS_CONVENIO_5795& p, const REG_VQQH_LISTA_MAPA_RESUMO_V03* m,
              const REG_VQ_LISTA_CUPOM_V03* avulsos, std::string* arquivo);

private:
    Erro Cabecalho(const REG_VQ_PARAMETROS_CONVENIO_5795& p);
    Erro Mapa(const REG_VQQH_MAPA_RESUMO_V03& mapa);
    Erro Avulso(const REG_VQ_CUPOM_V03& cupom);
    Erro LeProduto(uint32_t codigo, Produto** produto);
    void Linha(std::string linha);

    sqlite3* m_db;
    int64_t m_empresa;
    std::string m_arquivo;
    std::string m_cnpj, m_ie;
    int64_t m_inicio = 0, m_fim = 0;
    int m_tipo60 = 0;
    int m_tipo61 = 0;
    bool m_largo = false;  // a line that is not 126 characters
    std::map<uint32_t, Produto> m_produtos;
    // Month (yyyymm), product code and situation: the 60R sums.
    std::map<std::tuple<int64_t, std::string, std::string>, Soma> m_mensal;
    std::map<std::string, const Produto*> m_vendidos;  // by product code: the 75 lines
};

void Escritor::Linha(std::string linha) {
    if (linha.size() != kLargura) m_largo = true;
    m_arquivo += linha + "\r\n";
}

Erro Escritor::LeProduto(uint32_t codigo, Produto** produto) {
    if (auto i = m_produtos.find(codigo); i != m_produtos.end()) {
        *produto = &i->second;
        return ERRO_NENHUM;
    }
    Comando c(m_db,
              "SELECT p.codigo, p.nome, p.ncm, IFNULL(u.codigo, '') FROM produtos p "
              "LEFT JOIN unidades u ON u.id = p.unidade_id WHERE p.id = ?");
    c.Liga(1, int64_t{codigo});
    const int r = c.Passo();
    if (r == SQLITE_DONE) return ERRO_PRODUTO;
    if (r != SQLITE_ROW) return ErroSqlite(r);
    *produto = &m_produtos[codigo];
    **produto = {c.Texto(0), c.Texto(1), c.Texto(2), c.Texto(3)};
    return ERRO_NENHUM;
}

Erro Escritor::Cabecalho(const REG_VQ_PARAMETROS_CONVENIO_5795& p) {
    Comando c(m_db,
              "SELECT cnpj, inscricao_estadual, razao_social, cidade, uf, telefone, endereco, "
              "numero, bairro, cep FROM filiais WHERE id = ? AND empresa_id = ?");
    c.Liga(1, int64_t{p.CodigoFilial}).Liga(2, m_empresa);
    const int r = c.Passo();
    if (r == SQLITE_DONE) return ERRO_FILIAL;
    if (r != SQLITE_ROW) return ErroSqlite(r);
    // Each of the three codes is one digit.
    if (p.CodigoEstrutura > 9 || p.CodigoNatureza > 9 || p.CodigoFinalidade > 9)
        return ERRO_QUANTIDADE;
    m_cnpj = N(UltimosDigitos(c.Texto(0), 14), 14);
    m_ie = X(c.Texto(1).empty() ? "ISENTO" : c.Texto(1), 14);
    Linha("10" + m_cnpj + m_ie + X(c.Texto(2), 35) + X(c.Texto(3), 30) + X(c.Texto(4), 2) +
          N(UltimosDigitos(c.Texto(5), 10), 10) + N(m_inicio, 8) + N(m_fim, 8) +
          std::to_string(p.CodigoEstrutura) + std::to_string(p.CodigoNatureza) +
          std::to_string(p.CodigoFinalidade));
    Linha("11" + X(c.Texto(6), 34) + N(UltimosDigitos(c.Texto(7), 5), 5) + X("", 22) +
          X(c.Texto(8), 15) + N(UltimosDigitos(c.Texto(9), 8), 8) + X(c.Texto(2), 28) +
          N(UltimosDigitos(c.Texto(5), 12), 12));
    return ERRO_NENHUM;
}

Erro Escritor::Mapa(const REG_VQQH_MAPA_RESUMO_V03& m) {
    const auto dia = Dia(m.DataMovimentacao != 0 ? m.DataMovimentacao : m.DataEmissao);
    if (!dia) return ERRO_DATA;
    Comando ecf(m_db,
                "SELECT e.numero_serie, e.numero_caixa FROM emissores_ecf e "
                "JOIN filiais f ON f.id = e.filial_id WHERE e.id = ? AND f.empresa_id = ?");
    ecf.Liga(1, int64_t{m.PonteiroVelmoECF}).Liga(2, m_empresa);
    const int r = ecf.Passo();
    if (r == SQLITE_DONE) return ERRO_CHAVE;
    if (r != SQLITE_ROW) return ErroSqlite(r);
    const std::string cabeca = N(*dia, 8) + X(ecf.Texto(0), 20);

    // 60M: the day's first coupon and the Z's own COO (the day's last
    // operation), the Z's counters, gross sales and grand total.
    const uint32_t cooFinal = m.COOReducaoZ != 0 ? m.COOReducaoZ : m.COOCupomFinal;
    Linha("60M" + cabeca + N(ecf.Inteiro(1), 3) + "2D" + N(m.COOCupomInicial, 6) + N(cooFinal, 6) +
          N(m.CRZ, 6) + N(m.CRO, 3) + N(Centavos(m.Totais[0]), 16) + N(Centavos(m.Totais[2]), 16) +
          X("", 37));
    ++m_tipo60;

    // 60A: the Z's totalisers by rate and situation; those at zero are left out.
    std::map<std::string, int64_t> totais;
    for (uint16_t i = 0; i < m.QuantidadeICMS && m.ICMS != nullptr; ++i)
        totais[Aliquota4(m.ICMS[i].Aliquota)] += m.ICMS[i].Valor;
    int64_t iss = 0;
    for (uint16_t i = 0; i < m.QuantidadeISSQN && m.ISSQN != nullptr; ++i) iss += m.ISSQN[i].Valor;
    // Totais: 3 exempt, 5 not taxed, 7 substitution (ICMS; the ISSQN ones
    // follow each), 9 and 10 discounts, 15 and 16 cancellations.
    totais["I"] += m.Totais[3];
    totais["N"] += m.Totais[5];
    totais["F"] += m.Totais[7];
    totais["ISS"] += iss + m.Totais[4] + m.Totais[6] + m.Totais[8];
    totais["DESC"] += m.Totais[9] + m.Totais[10];
    totais["CANC"] += m.Totais[15] + m.Totais[16];
    for (const auto& [situacao, valor] : totais) {
        if (Centavos(valor) == 0) continue;
        Linha("60A" + cabeca + X(situacao, 4) + N(Centavos(valor), 12) + X("", 79));
        ++m_tipo60;
    }

    // 60I per live item of the printed coupons, 60D per product: every
    // coupon with a COO, whatever its origin (the one printed for a manual
    // invoice too), is in the Z and so in its day's items.
    struct ItemI {
        uint32_t coo, numero;
        std::string linha;
    };
    std::vector<ItemI> itens;
    std::map<std::pair<std::string, std::string>, Soma> diario;
    for (uint32_t c = 0; c < m.QuantidadeCupons && m.Cupons != nullptr; ++c) {
        const REG_VQ_CUPOM_V03& cupom = m.Cupons[c];
        if (cupom.Cancelado != 0 || cupom.NumeroCOO == 0) continue;
        for (uint32_t i = 0; i < cupom.QuantidadeItens && cupom.Itens != nullptr; ++i) {
            const REG_VQ_CUPOM_ITEM_V03& item = cupom.Itens[i];
            if (item.Cancelado != 0) continue;
            Produto* produto = nullptr;
            if (const Erro e = LeProduto(item.PonteiroVelmoProdutoServico, &produto);
                e != ERRO_NENHUM)
                return e;
            const std::string situacao = Situacao(item);
            Soma s;
            s.quantidade = Milesimos(item.Valores[0]);
            s.valor = Centavos(item.Valores[11]);
            if (Tributado(situacao)) {
                s.base = s.valor;
                s.icms = Icms(s.base, item.Impostos[0]);
                if (produto->aliquota == 0) produto->aliquota = item.Impostos[0];
            }
            // The net unit value: the item's final value over its quantity.
            const int64_t unitario =
                s.quantidade == 0 ? 0 : (s.valor * 1000 + s.quantidade / 2) / s.quantidade;
            itens.push_back({cupom.NumeroCOO, item.NumeroItem,
                             "60I" + cabeca + "2D" + N(cupom.NumeroCOO, 6) + N(item.NumeroItem, 3) +
                                 X(produto->codigo, 14) + N(s.quantidade, 13) + N(unitario, 13) +
                                 N(s.base, 12) + X(situacao, 4) + N(s.icms, 12) + X("", 16)});
            auto somaEm = [&s](Soma& t) {
                t.quantidade += s.quantidade;
                t.valor += s.valor;
                t.base += s.base;
                t.icms += s.icms;
            };
            somaEm(diario[{produto->codigo, situacao}]);
            somaEm(m_mensal[{*dia / 100, produto->codigo, situacao}]);
            m_vendidos[produto->codigo] = produto;
        }
    }
    for (const auto& [chave, s] : diario) {
        Linha("60D" + cabeca + X(chave.first, 14) + N(s.quantidade, 13) + N(s.valor, 16) +
              N(s.base, 16) + X(chave.second, 4) + N(s.icms, 13) + X("", 19));
        ++m_tipo60;
    }
    std::sort(itens.begin(), itens.end(), [](const ItemI& a, const ItemI& b) {
        return std::tie(a.coo, a.numero) < std::tie(b.coo, b.numero);
    });
    for (auto& i : itens) {
        Linha(std::move(i.linha));
        ++m_tipo60;
    }
    return ERRO_NENHUM;
}

// 61: a sale not printed by the printer (the loose coupons: typed from a
// manual sales slip), one line per tax situation or rate of its live items,
// as a consumer's invoice of series D numbered by its COO.
Erro Escritor::Avulso(const REG_VQ_CUPOM_V03& cupom) {
    if (cupom.Cancelado != 0) return ERRO_NENHUM;
    const auto dia = Dia(cupom.DataEmissao);
    if (!dia) return ERRO_DATA;
    std::map<std::string, Soma> grupos;
    std::map<std::string, int64_t> aliquotas;
    for (uint32_t i = 0; i < cupom.QuantidadeItens && cupom.Itens != nullptr; ++i) {
        const REG_VQ_CUPOM_ITEM_V03& item = cupom.Itens[i];
        if (item.Cancelado != 0) continue;
        const std::string situacao = Situacao(item);
        Soma& g = grupos[situacao];
        const int64_t valor = Centavos(item.Valores[11]);
        g.valor += valor;
        if (Tributado(situacao)) {
            g.base += valor;
            g.icms += Icms(valor, item.Impostos[0]);
            aliquotas[situacao] = item.Impostos[0];
        }
    }
    const uint32_t numero = cupom.NumeroCOO != 0 ? cupom.NumeroCOO : cupom.Posicao;
    for (const auto& [situacao, g] : grupos) {
        const bool isenta = situacao == "I" || situacao == "N";
        const bool outras = !isenta && !Tributado(situacao);
        Linha("61" + X("", 14) + X("", 14) + N(*dia, 8) + "02" + X("D", 3) + X("", 2) +
              N(numero, 6) + N(numero, 6) + N(g.valor, 13) + N(g.base, 13) + N(g.icms, 12) +
              N(isenta ? g.valor : 0, 13) + N(outras ? g.valor : 0, 13) +
              N((aliquotas[situacao] + 50) / 100, 4) + " ");
        ++m_tipo61;
    }
    return ERRO_NENHUM;
}

Erro Escritor::Gera(const REG_VQ_PARAMETROS_CONVENIO_5795& p,
                    const REG_VQQH_LISTA_MAPA_RESUMO_V03* lista,
                    const REG_VQ_LISTA_CUPOM_V03* avulsos, std::string* arquivo) {
    const auto inicio = Dia(p.DataInicial);
    const auto fim = Dia(p.DataFinal);
    if (!inicio || !fim) return ERRO_DATA;
    m_inicio = *inicio;
    m_fim = *fim;
    if (const Erro e = Cabecalho(p); e != ERRO_NENHUM) return e;

    // The maps by day, printer and Z.
    std::vector<const REG_VQQH_MAPA_RESUMO_V03*> mapas;
    for (uint32_t i = 0; lista != nullptr && i < lista->Quantidade && lista->Mapas != nullptr; ++i)
        mapas.push_back(&lista->Mapas[i]);
    std::stable_sort(mapas.begin(), mapas.end(), [](const auto* a, const auto* b) {
        const uint32_t da = a->DataMovimentacao != 0 ? a->DataMovimentacao : a->DataEmissao;
        const uint32_t db = b->DataMovimentacao != 0 ? b->DataMovimentacao : b->DataEmissao;
        return std::tie(da, a->PonteiroVelmoECF, a->CRZ) <
               std::tie(db, b->PonteiroVelmoECF, b->CRZ);
    });
    for (const auto* m : mapas) {
        if (const Erro e = Mapa(*m); e != ERRO_NENHUM) return e;
    }

    for (const auto& [chave, s] : m_mensal) {
        const auto& [mes, codigo, situacao] = chave;
        // MMAAAA
        Linha("60R" + N(mes % 100, 2) + N(mes / 100, 4) + X(codigo, 14) + N(s.quantidade, 13) +
              N(s.valor, 16) + N(s.base, 16) + X(situacao, 4) + X("", 54));
        ++m_tipo60;
    }
    // The loose coupons by day and number.
    std::vector<const REG_VQ_CUPOM_V03*> cupons;
    for (uint32_t i = 0;
         avulsos != nullptr && i < avulsos->Quantidade && avulsos->Cupons != nullptr; ++i)
        cupons.push_back(&avulsos->Cupons[i]);
    std::stable_sort(cupons.begin(), cupons.end(), [](const auto* a, const auto* b) {
        return std::tie(a->DataEmissao, a->NumeroCOO) < std::tie(b->DataEmissao, b->NumeroCOO);
    });
    for (const auto* c : cupons) {
        if (const Erro e = Avulso(*c); e != ERRO_NENHUM) return e;
    }

    for (const auto& [codigo, produto] : m_vendidos) {
        Linha("75" + N(m_inicio, 8) + N(m_fim, 8) + X(codigo, 14) + X(Digitos(produto->ncm), 8) +
              X(produto->nome, 53) + X(produto->unidade, 6) + N(0, 5) +
              N((produto->aliquota + 50) / 100, 4) + N(0, 5) + N(0, 13));
    }

    // 90: the count of each type, then of the whole file, this line included.
    const int64_t tipo75 = static_cast<int64_t>(m_vendidos.size());
    std::string contagens;
    if (m_tipo60 > 0) contagens += "60" + N(m_tipo60, 8);
    if (m_tipo61 > 0) contagens += "61" + N(m_tipo61, 8);
    if (tipo75 > 0) contagens += "75" + N(tipo75, 8);
    contagens += "99" + N(2 + m_tipo60 + m_tipo61 + tipo75 + 1, 8);
    std::string noventa = "90" + m_cnpj + m_ie + contagens;
    noventa.resize(kLargura - 1, ' ');
    Linha(noventa + "1");

    if (m_largo) return ERRO_QUANTIDADE;
    *arquivo = std::move(m_arquivo);
    return ERRO_NENHUM;
}

}  // namespace

Erro ArquivoSintegra(sqlite3* db, int64_t empresaId, const REG_VQ_PARAMETROS_CONVENIO_5795& p,
                     const REG_VQQH_LISTA_MAPA_RESUMO_V03* mapas,
                     const REG_VQ_LISTA_CUPOM_V03* avulsos, std::string* arquivo) {
    return Escritor(db, empresaId).Gera(p, mapas, avulsos, arquivo);
}

}  // namespace velmo_erp
