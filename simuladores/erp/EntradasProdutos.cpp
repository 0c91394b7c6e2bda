// Entry points of the stand-in: products and services with their tax,
// composition and grade lists, grades, price tables and stock balances.

#include <cstring>
#include <string>
#include <vector>

#include "simuladores/erp/SessaoVelmo.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/integracao/EntradasVelmo.h"

using namespace velmo_erp;

namespace {

// filiais: the company's branches, each with its own copy of the product's
// fiscal information.
void PreencheProduto(sqlite3* db, const Comando& c, const std::vector<uint32_t>& filiais,
                     REG_VQQH_PRODUTO_SERVICO_V05& p) {
    // The row in c must come from the product SELECT in ListaProdutos: columns are read by
    // position, 0 (id) to 17 (categoria_id). Adding or moving a column there means renumbering the
    // reads here. The id also selects the rows of the four child tables below.
    const int64_t id = c.Inteiro(0);
    p.PonteiroProdutoServico = static_cast<uint32_t>(id);
    const std::string tipo = c.Texto(1);
    // An empty type counts as a product. Otherwise only the first character is kept.
    p.TipoProdutoServico = static_cast<uint8_t>(tipo.empty() ? 'P' : tipo[0]);
    CopiaTexto(p.CodigoProdutoServico, c.Texto(2));
    CopiaTexto(p.RefereciaProdutoServico, c.Texto(3));
    CopiaTexto(p.CodigoBarrasProdutoServico, c.Texto(4));
    // There is one stored barcode, and it fills both the barcode and the GTIN field. The grade
    // rows further down do the same.
    CopiaTexto(p.CodigoGTIN, c.Texto(4));
    const std::string nome = c.Texto(5);
    p.PonteiroUnidadeMedida = static_cast<uint32_t>(c.Inteiro(6));
    p.ValorUnitario = c.Inteiro(7);
    CopiaTexto(p.CodigoNCM, c.Texto(8));
    p.CodigoServicoLei116 = static_cast<uint32_t>(c.Inteiro(9));
    p.EhKitProduto = static_cast<uint8_t>(c.Inteiro(10));
    p.Inativo = static_cast<uint8_t>(c.Inteiro(11));
    p.PonteiroGrade1 = static_cast<uint16_t>(c.Inteiro(12));
    p.PonteiroGrade2 = static_cast<uint16_t>(c.Inteiro(13));
    p.PonteiroGrade3 = static_cast<uint16_t>(c.Inteiro(14));
    p.CasasDecimaisValorUnitario = 2;
    // Goods of third parties, truncated totals: what the printer does.
    p.IndicadorPPT = 'T';
    p.IndicadorIAT = 'T';

    // The length includes the terminating zero, so a four-letter name gives 5. The field is cast
    // to 16 bits, so it can describe at most 65534 bytes of text.
    p.TamanhoNomeProdutoServico = static_cast<uint16_t>(nome.size() + 1);
    // The name has no fixed size, so it gets its own block from VQQH_Aloca. The record leaves this
    // function, and a pointer into the local string would dangle.
    p.NomeProdutoServico = static_cast<char*>(VQQH_Aloca(nome.size() + 1));
    std::memcpy(p.NomeProdutoServico, nome.c_str(), nome.size() + 1);

    // This and the next three lists follow one pattern: collect the rows in a vector, because
    // their number is known only after the last one, then store the count and the list in the
    // record. The count and pointer must be set from the same vector.
    std::vector<REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05> icms;
    Comando i(db,
              "SELECT uf, situacao, cst, aliquota, aliquota_st, reducao_bc FROM produto_icms "
              "WHERE produto_id = ? ORDER BY uf");
    i.Liga(1, id);
    while (i.Passo() == SQLITE_ROW) {
        REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05 r{};
        CopiaTexto(r.SiglaUF, i.Texto(0));
        const std::string situacao = i.Texto(1);
        // A row without a tax situation is reported as 'T'.
        r.SituacaoTributaria = static_cast<uint8_t>(situacao.empty() ? 'T' : situacao[0]);
        CopiaTexto(r.CodigoSituacaoTributaria, i.Texto(2));
        r.AliquotaICMS = i.Inteiro(3);
        r.AliquotaICMSST = i.Inteiro(4);
        r.PercentualReducaoBC = i.Inteiro(5);
        icms.push_back(r);
    }
    p.QuantidadeICMS = static_cast<uint32_t>(icms.size());
    p.ListaICMS = CopiaLista(icms);

    std::vector<REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05> iss;
    Comando s(db,
              "SELECT municipio_ibge, aliquota FROM produto_iss WHERE produto_id = ? "
              "ORDER BY municipio_ibge");
    s.Liga(1, id);
    while (s.Passo() == SQLITE_ROW) {
        REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05 r{};
        r.PonteiroMunicipio = static_cast<uint32_t>(s.Inteiro(0));
        r.AliquotaISS = s.Inteiro(1);
        iss.push_back(r);
    }
    p.QuantidadeISS = static_cast<uint32_t>(iss.size());
    p.ListaISS = CopiaLista(iss);

    std::vector<REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05> composicao;
    // Only the direct components are listed; a component that itself has a composition is not
    // expanded. The rows are read whatever eh_kit says, so the kit flag and this list are
    // independent.
    Comando k(db,
              "SELECT componente_id, quantidade FROM produto_composicao WHERE produto_id = ? "
              "ORDER BY componente_id");
    k.Liga(1, id);
    while (k.Passo() == SQLITE_ROW) {
        REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05 r{};
        r.PonteiroProdutoComposicao = static_cast<uint32_t>(k.Inteiro(0));
        r.Quantidade = k.Inteiro(1);
        composicao.push_back(r);
    }
    p.QuantidadeComposicao = static_cast<uint32_t>(composicao.size());
    p.ListaComposicao = CopiaLista(composicao);

    std::vector<REG_VQQH_PRODUTO_SERVICO_GRADE_V05> grades;
    // One row per combination of up to three grade items. Ordering by all three keeps the list in
    // the same order from call to call.
    Comando g(db,
              "SELECT item1, item2, item3, referencia, codigo_barras FROM produto_grades "
              "WHERE produto_id = ? ORDER BY item1, item2, item3");
    g.Liga(1, id);
    while (g.Passo() == SQLITE_ROW) {
        REG_VQQH_PRODUTO_SERVICO_GRADE_V05 r{};
        r.PonteiroItemGrade1 = static_cast<uint16_t>(g.Inteiro(0));
        r.PonteiroItemGrade2 = static_cast<uint16_t>(g.Inteiro(1));
        r.PonteiroItemGrade3 = static_cast<uint16_t>(g.Inteiro(2));
        CopiaTexto(r.ReferenciaGrade, g.Texto(3));
        CopiaTexto(r.CodigoBarras, g.Texto(4));
        CopiaTexto(r.CodigoGTIN, g.Texto(4));
        grades.push_back(r);
    }
    p.QuantidadeGrade = static_cast<uint32_t>(grades.size());
    p.ListaGrade = CopiaLista(grades);

    // Unlike the other lists, this one always has exactly one entry, filled from the product row
    // itself. Column 16, skipped here, goes to the fiscal entries below.
    REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05 extra{};
    extra.UtilizaBalancaVenda = static_cast<uint8_t>(c.Inteiro(15));
    extra.PonteiroVelmoCategoria1 = static_cast<uint32_t>(c.Inteiro(17));
    p.QuantidadeInfoExtra = 1;
    p.ListaInfoExtra = CopiaLista(std::vector<REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05>{extra});

    // The EFD item type, the same in every branch of the company.
    std::vector<REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05> fiscais;
    // With two branches a product gets two entries that differ only in PonteiroFilial. With no
    // branches the list is empty and its count 0.
    for (uint32_t filial : filiais) {
        REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05 fiscal{};
        fiscal.PonteiroFilial = filial;
        fiscal.CodigoTipoItem = static_cast<uint16_t>(c.Inteiro(16));
        fiscais.push_back(fiscal);
    }
    p.QuantidadeInfoFiscal = static_cast<uint32_t>(fiscais.size());
    p.ListaInfoFiscal = CopiaLista(fiscais);
}

// Shared body of the product and service lists; tipo is the letter the rows must carry. It counts
// the rows, creates the output array for that number, then fills it in place with PreencheProduto,
// one element per row. It returns 1 on success and 0 when the session cannot be used.
int32_t ListaProdutos(uint32_t* sessao, REG_VQQH_PAR_LISTA* lista, REG_VQQH_ERRO* erro,
                      const char* tipo) {
    // No Chamada exists yet at this point, so the error goes through the free Falha function. Once
    // a call is open, the entry points use chamada.Falha.
    if (lista == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    // The output is cleared before the session check, so a refused call leaves an empty list and
    // not the caller's old count and pointer.
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    // The condition here must stay the same as in the SELECT that fills the array, since this
    // count fixes the array's size.
    Comando conta(chamada.Db(), "SELECT COUNT(*) FROM produtos WHERE tipo = ?");
    conta.Liga(1, tipo);
    conta.Passo();
    const auto n = static_cast<std::size_t>(conta.Inteiro(0));
    auto* array = NovaLista<REG_VQQH_PRODUTO_SERVICO_V05>(lista, n);
    // A product without a unit of measure is given unit 0.
    Comando c(chamada.Db(),
              "SELECT id, tipo, codigo, referencia, codigo_barras, nome, IFNULL(unidade_id, 0), "
              "valor_unitario, ncm, servico_lei116, eh_kit, inativo, grade1, grade2, grade3, "
              "balanca, tipo_item_efd, categoria_id FROM produtos WHERE tipo = ? ORDER BY id");
    c.Liga(1, tipo);
    std::size_t i = 0;
    // The branches are read once, before the product loop, because the same set applies to every
    // product of the call.
    std::vector<uint32_t> filiais;
    Comando f(chamada.Db(), "SELECT id FROM filiais WHERE empresa_id = ? ORDER BY id");
    f.Liga(1, chamada.GetSessao().empresaId);
    while (f.Passo() == SQLITE_ROW) filiais.push_back(static_cast<uint32_t>(f.Inteiro(0)));
    while (i < n && c.Passo() == SQLITE_ROW) PreencheProduto(chamada.Db(), c, filiais, array[i++]);
    // The count is the number of records really filled. If the count query gave 10 and only 9 rows
    // arrive, 9 is reported; if 11 arrive, the loop stops at 10 and never writes past the array.
    lista->Quantidade = static_cast<uint32_t>(i);
    return 1;
}

// "YYYY-MM-DD" of an ERP day number.
std::string TextoData(const DataCivil& d) {
    // The zero padding matters: the result is compared as text in SQL. "2024-03-05" sorts before
    // "2024-10-01", while "2024-3-5" would sort after it.
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", d.ano, d.mes, d.dia);
    return texto;
}

}  // namespace

// Lists the rows of type 'P', active or not; the Inativo field tells them apart.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaProduto_V05(uint32_t* sessao,
                                                          REG_VQQH_PAR_LISTA* lista,
                                                          REG_VQQH_ERRO* erro) {
    return ListaProdutos(sessao, lista, erro, "P");
}

// Same record and same path as the products, for the rows of type 'S'.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaServico_V05(uint32_t* sessao,
                                                          REG_VQQH_PAR_LISTA* lista,
                                                          REG_VQQH_ERRO* erro) {
    return ListaProdutos(sessao, lista, erro, "S");
}

// Returns a two-level list: each grade carries its own array of items. Deleted grades are
// included, with Excluido taken from the table, so the caller has to look at that flag.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaGradeProduto_V03(uint32_t* sessao,
                                                               REG_VQQH_PAR_LISTA* lista,
                                                               REG_VQQH_ERRO* erro) {
    if (lista == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    std::vector<REG_VQQH_PRODUTO_GRADE_V01> grades;
    Comando c(chamada.Db(), "SELECT id, excluido FROM grades ORDER BY id");
    while (c.Passo() == SQLITE_ROW) {
        REG_VQQH_PRODUTO_GRADE_V01 g{};
        g.PonteiroGrade = static_cast<uint16_t>(c.Inteiro(0));
        g.Excluido = static_cast<uint8_t>(c.Inteiro(1));
        std::vector<REG_VQQH_PRODUTO_GRADE_ITEM_V01> itens;
        // A new item query runs for each grade while the outer SELECT is still on its row, so the
        // two need separate commands.
        Comando i(chamada.Db(),
                  "SELECT item_id, codigo, descricao FROM grade_itens "
                  "WHERE grade_id = ? ORDER BY item_id");
        i.Liga(1, c.Inteiro(0));
        while (i.Passo() == SQLITE_ROW) {
            REG_VQQH_PRODUTO_GRADE_ITEM_V01 item{};
            item.PonteiroItemGrade = static_cast<uint16_t>(i.Inteiro(0));
            CopiaTexto(item.CodigoItemGrade, i.Texto(1));
            CopiaTexto(item.DescricaoItemGrade, i.Texto(2));
            itens.push_back(item);
        }
        g.QuantidadeItem = static_cast<uint16_t>(itens.size());
        g.ListaItem = CopiaLista(itens);
        // The vector keeps a copy of g, so its item count and list must be set before this line.
        grades.push_back(g);
    }
    lista->Quantidade = static_cast<uint32_t>(grades.size());
    lista->Lista = CopiaLista(grades);
    return 1;
}

// Lists the price tables of one type, optionally narrowed by id, by code or by both, with their
// items only on request.
VELMO_EXPORTA int32_t
VQQH_INTEGRACAO_GetListaTabelaPreco_V03(uint32_t* sessao, REG_VQQH_FILTRO_TABELA_PRECO_V03* filtro,
                                        REG_VQQH_PAR_LISTA* lista, REG_VQQH_ERRO* erro) {
    if (filtro == nullptr || lista == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    // No value from LeCampo means the code field could not be read as a text of its size, and the
    // call is refused. An empty code is valid and means no filter by code.
    const auto codigo = LeCampo(filtro->CodigoTabelaPreco);
    if (!codigo) return chamada.Falha(ERRO_TEXTO_LONGO);
    // Anything other than 'S', including a field left at zero, asks for product tables.
    const std::string tipo(1, filtro->TipoProdutoServico == 'S' ? 'S' : 'P');
    std::vector<REG_VQQH_TABELA_PRECO_V03> tabelas;
    // Id 0 and code '' each switch off their own condition. With id 7 and no code only table 7 can
    // match; with both given, the same table must satisfy both, and the type as well.
    Comando c(chamada.Db(),
              "SELECT id, codigo, nome, tipo FROM tabelas_preco WHERE tipo = ? "
              "AND (? = 0 OR id = ?) AND (? = '' OR codigo = ?) ORDER BY id");
    // Each plain ? is a separate parameter, so the id and the code are bound twice: once for the
    // "no filter" test and once for the comparison.
    c.Liga(1, tipo).Liga(2, filtro->PonteiroTabelaPreco).Liga(3, filtro->PonteiroTabelaPreco);
    c.Liga(4, *codigo).Liga(5, *codigo);
    while (c.Passo() == SQLITE_ROW) {
        REG_VQQH_TABELA_PRECO_V03 t{};
        t.PonteiroTabelaPreco = static_cast<uint32_t>(c.Inteiro(0));
        CopiaTexto(t.CodigoTabelaPreco, c.Texto(1));
        CopiaTexto(t.NomeTabelaPreco, c.Texto(2));
        // The first character is there to take, because the WHERE clause lets through only rows
        // whose type equals the one-letter filter.
        t.TipoProdutoServico = static_cast<uint8_t>(c.Texto(3)[0]);
        // When items are not requested, the count and pointer keep the zeros from t{}. A count of
        // 0 therefore does not prove that the table is empty.
        if (filtro->LerItensTabelaPreco != 0) {
            std::vector<REG_VQQH_TABELA_PRECO_ITEM_V03> itens;
            Comando i(chamada.Db(),
                      "SELECT produto_id, item1, item2, item3, preco, desconto_maximo "
                      "FROM tabela_preco_itens WHERE tabela_id = ? ORDER BY produto_id, item1, "
                      "item2, item3");
            i.Liga(1, c.Inteiro(0));
            while (i.Passo() == SQLITE_ROW) {
                REG_VQQH_TABELA_PRECO_ITEM_V03 item{};
                item.PonteiroProdutoServico = static_cast<uint32_t>(i.Inteiro(0));
                item.PonteiroItemGrade1 = static_cast<uint16_t>(i.Inteiro(1));
                item.PonteiroItemGrade2 = static_cast<uint16_t>(i.Inteiro(2));
                item.PonteiroItemGrade3 = static_cast<uint16_t>(i.Inteiro(3));
                item.PrecoVenda = i.Inteiro(4);
                item.DescontoMaximo = i.Inteiro(5);
                itens.push_back(item);
            }
            t.QuantidadeItens = static_cast<uint32_t>(itens.size());
            t.ListaItemTabelaPreco = CopiaLista(itens);
        }
        tabelas.push_back(t);
    }
    // Asking for a particular table that does not match is an error, also when it exists under the
    // other type. Asking for all tables and finding none is a success with an empty list.
    if ((filtro->PonteiroTabelaPreco != 0 || !codigo->empty()) && tabelas.empty()) {
        return chamada.Falha(ERRO_CHAVE);
    }
    lista->Quantidade = static_cast<uint32_t>(tabelas.size());
    lista->Lista = CopiaLista(tabelas);
    return 1;
}

// Branch 0 asks every branch; day 0 the latest balance, another day the
// latest balance on or before it.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaSaldoEstoque_V03(uint32_t* sessao, uint32_t filial,
                                                               uint32_t dia,
                                                               REG_VQQH_PAR_LISTA* lista,
                                                               REG_VQQH_ERRO* erro) {
    if (lista == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    // This test must come before the cast to 16 bits below: day 70000 would wrap to 4464 and pass
    // for another date.
    if (dia > 0xFFFF) return chamada.Falha(ERRO_DATA);
    // Stays empty for day 0, which the query takes as no date limit.
    std::string limite;
    if (dia != 0) {
        const auto data = JanelaDatas::Atual().DecompoeDia(static_cast<uint16_t>(dia));
        if (!data) return chamada.Falha(ERRO_DATA);
        limite = TextoData(*data);
    }
    // A branch of another company is refused here. Without this check the join below would filter
    // it out and the caller would see an empty list instead of an error.
    if (filial != 0) {
        Comando f(chamada.Db(), "SELECT 1 FROM filiais WHERE id = ? AND empresa_id = ?");
        f.Liga(1, filial).Liga(2, chamada.GetSessao().empresaId);
        if (f.Passo() != SQLITE_ROW) return chamada.Falha(ERRO_FILIAL);
    }
    std::vector<REG_VQQH_SALDO_ESTOQUE_V03> saldos;
    // The subquery finds the latest date for each branch, product and grade combination
    // separately. With balances on 2024-01-10 and 2024-02-20, a limit of 2024-02-01 picks January
    // and an empty limit picks February. With a limit of 2024-01-05 MAX gives NULL, which equals
    // nothing, so the combination is left out rather than listed with zero.
    Comando c(chamada.Db(),
              "SELECT s.filial_id, s.produto_id, s.item1, s.item2, s.item3, s.quantidade, "
              "s.custo_unitario FROM saldos_estoque s JOIN filiais f ON f.id = s.filial_id "
              "WHERE f.empresa_id = ?1 AND (?2 = 0 OR s.filial_id = ?2) "
              "AND s.data = (SELECT MAX(t.data) FROM saldos_estoque t "
              "WHERE t.filial_id = s.filial_id AND t.produto_id = s.produto_id "
              "AND t.item1 = s.item1 AND t.item2 = s.item2 AND t.item3 = s.item3 "
              "AND (?3 = '' OR t.data <= ?3)) "
              "ORDER BY s.filial_id, s.produto_id, s.item1, s.item2, s.item3");
    // The parameters are numbered, so each is bound once although ?2 and ?3 appear twice in the
    // text.
    c.Liga(1, chamada.GetSessao().empresaId).Liga(2, filial).Liga(3, limite);
    while (c.Passo() == SQLITE_ROW) {
        REG_VQQH_SALDO_ESTOQUE_V03 s{};
        s.PonteiroFilial = static_cast<uint16_t>(c.Inteiro(0));
        s.PonteiroProduto = static_cast<uint32_t>(c.Inteiro(1));
        s.PonteiroItemGrade1 = static_cast<uint16_t>(c.Inteiro(2));
        s.PonteiroItemGrade2 = static_cast<uint16_t>(c.Inteiro(3));
        s.PonteiroItemGrade3 = static_cast<uint16_t>(c.Inteiro(4));
        s.Quantidade = c.Inteiro(5);
        // The unit cost column goes out in PIUnitario, as the stored integer.
        s.PIUnitario = c.Inteiro(6);
        saldos.push_back(s);
    }
    lista->Quantidade = static_cast<uint32_t>(saldos.size());
    lista->Lista = CopiaLista(saldos);
    return 1;
}
