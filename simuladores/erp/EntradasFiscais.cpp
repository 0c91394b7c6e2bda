// Entry points of the stand-in for the data of the tax-authority files:
// the invoices of a branch and period with their items and bills, a nature
// of operation, and a branch's Ato COTEPE data (accountants, substitute
// taxpayers). A filter the stand-in cannot answer is refused with a code,
// never read past its end.

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "simuladores/erp/NotaNFeVelmo.h"
#include "simuladores/erp/SessaoVelmo.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/integracao/EntradasVelmo.h"

using namespace velmo_erp;

namespace {

// The ERP's invoice filter: the invoice's position, the branch, the first
// and last issue day (ERP day numbers, 0 for no limit) and the goods and
// services selection bytes (both 0: every invoice). With an ERP month the
// position and the operation name the integration whose NF-e is asked for;
// without one the position is the invoice's own.
constexpr std::size_t kFiltroPosicao = 0;
// Two bytes. 0 makes the position an invoice id; any other value makes it a position to look up in
// nota_nfe.
constexpr std::size_t kFiltroMesAno = 4;
// One byte at the end of the part that is read: with the position at 0 to 3, the filter must have
// at least 15 readable bytes. It counts only when both the position and the month are set.
constexpr std::size_t kFiltroOperacao = 14;
constexpr std::size_t kFiltroFilial = 6;
constexpr std::size_t kFiltroInicio = 8;
constexpr std::size_t kFiltroFim = 10;
constexpr std::size_t kFiltroProdutos = 12;
constexpr std::size_t kFiltroServicos = 13;

// The ERP's filter of a nature of operation (32 bytes).
struct FiltroNatureza {
    // The fields add up to 2 + 2 + 2 + 22 + 4 = 32 bytes with no padding, so Classificacao starts
    // at byte 6.
    uint16_t Filial;
    uint16_t PonteiroNatureza;
    uint16_t Data;
    char Classificacao[22];
    uint8_t Reservado28[4];
};
// The filter is copied in as one block of sizeof bytes, so a change of size would misread the
// caller's memory; this stops the build instead.
static_assert(sizeof(FiltroNatureza) == 32);

// Reads a value at a byte offset of a raw block. memcpy avoids the alignment that a cast pointer
// would need. There is no length to check against, so the offset plus the size of T must lie
// inside the block.
template <class T>
T Le(const void* bloco, std::size_t offset) {
    T valor;
    std::memcpy(&valor, static_cast<const unsigned char*>(bloco) + offset, sizeof valor);
    return valor;
}

// "YYYY-MM-DD" of an ERP day number; nullopt when the window cannot hold it.
std::optional<std::string> TextoDia(uint16_t dia) {
    const auto data = JanelaDatas::Atual().DecompoeDia(dia);
    if (!data) return std::nullopt;
    char texto[16];
    // The zero padding matters because these texts are compared as texts, here and in SQL:
    // "2024-03-05" sorts before "2024-10-01", while "2024-3-5" would sort after it.
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", data->ano, data->mes, data->dia);
    return std::string(texto);
}

// The ERP day number of a stored "YYYY-MM-DD"; "" gives 0. nullopt when the
// text is no date or the window cannot hold it.
std::optional<uint16_t> DiaDoTexto(const std::string& texto) {
    // An empty date is a valid answer of 0, so callers must test the optional itself and not the
    // day number to find a failure.
    if (texto.empty()) return uint16_t{0};
    int ano = 0, mes = 0, dia = 0;
    // The length test refuses what sscanf alone would accept: "2024-3-15" has 9 characters, and
    // "2024-03-15 10:00" has text after the day. "2024-03-15" passes and gives 2024, 3 and 15.
    if (texto.size() != 10 || std::sscanf(texto.c_str(), "%4d-%2d-%2d", &ano, &mes, &dia) != 3)
        return std::nullopt;
    return JanelaDatas::Atual().DiaCompacto(ano, mes, dia);
}

// True when the branch is one of the session's company.
bool FilialDaEmpresa(Chamada& chamada, int64_t filial) {
    // Asks for the branch and the company together, so a branch that does not exist and one of
    // another company both give false.
    Comando c(chamada.Db(), "SELECT 1 FROM filiais WHERE id = ? AND empresa_id = ?");
    c.Liga(1, filial).Liga(2, chamada.GetSessao().empresaId);
    return c.Passo() == SQLITE_ROW;
}

// A money product of two four-decimal values; the stand-in's amounts
// multiply exactly, finer fractions are cut.
int64_t Produto(int64_t a, int64_t b) {
    // Both values are scaled by 10000, so their product is scaled twice and is divided once:
    // 2.0000 times 3.5000 is 20000 * 35000 / 10000 = 70000, or 7.0000. The 128-bit step is needed
    // because 1000000.0000 squared passes through 10^20, beyond 64 bits. The division cuts toward
    // zero: 3333 * 5000 gives 1666.
    return static_cast<int64_t>(static_cast<__int128>(a) * b / 10000);
}

// One invoice while it is being read. The vectors own the items and bills until the whole result
// is known, so a failure halfway has handed nothing to the caller.
struct Nota {
    // Must start at zero, because LeItens adds to its totals instead of setting them.
    REG_VQQH_FT_NOTA_FISCAL_V01 registro{};
    std::vector<REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01> produtos;
    std::vector<REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01> servicos;
    std::vector<REG_VQQH_FT_NOTA_FISCAL_FATURA_V01> faturas;
    NFeLida nfe;
};

// Reads the items of one invoice into it (goods or services by the
// product's kind) and adds their totals to the invoice.
void LeItens(sqlite3* db, int64_t notaId, Nota* nota) {
    REG_VQQH_FT_NOTA_FISCAL_V01& n = nota->registro;
    // The inner join skips an item whose product is missing, while the left join keeps an item
    // without a unit and gives it an empty code. The columns are read by position, 0 to 36, so the
    // list and the reads below must change together.
    Comando c(db,
              "SELECT p.tipo, i.produto_id, i.item1, i.item2, i.item3, i.cfop, i.cst, i.cst_pis, "
              "i.cst_cofins, i.quantidade, i.valor_unitario, i.desconto_unitario, i.bc_icms, "
              "i.aliquota_icms, i.valor_icms, i.reducao_bc_icms, i.bc_icms_st, "
              "i.aliquota_icms_st, i.valor_icms_st, i.bc_ipi, i.aliquota_ipi, i.valor_ipi, "
              "i.codigo_ipi, i.bc_pis, i.aliquota_pis, i.valor_pis, i.bc_cofins, "
              "i.aliquota_cofins, i.valor_cofins, i.bc_iss, i.aliquota_iss, i.valor_iss, "
              "i.iss_retido, i.codigo_iss, i.complemento, i.indicador_movimentacao, "
              "IFNULL(u.codigo, '') FROM nota_itens i JOIN produtos p ON p.id = i.produto_id "
              "LEFT JOIN unidades u ON u.id = p.unidade_id WHERE i.nota_id = ? ORDER BY i.ordem");
    c.Liga(1, notaId);
    while (c.Passo() == SQLITE_ROW) {
        const int64_t quantidade = c.Inteiro(9);
        // The unit price and unit discount are multiplied by the quantity separately. With
        // quantity 2.0000, price 15.0000 and discount 0.5000, bruto is 30.0000, desconto is 1.0000
        // and the net total is 29.0000.
        const int64_t bruto = Produto(quantidade, c.Inteiro(10));
        const int64_t desconto = Produto(quantidade, c.Inteiro(11));
        // Only "S" makes a service; an item of any other kind goes on to the goods part below.
        if (c.Texto(0) == "S") {
            REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01 s{};
            s.PonteiroServico = static_cast<int32_t>(c.Inteiro(1));
            // For a service the item's cfop column goes into SituacaoServico; for goods it goes
            // into ClassificacaoCFOP.
            CopiaTexto(s.SituacaoServico, c.Texto(5));
            s.QuantidadeServico = quantidade;
            s.ValorTotalServico = bruto;
            s.ValorDescontoUnitario = c.Inteiro(11);
            s.ValorTotalLiquido = bruto - desconto;
            s.ValorBCISS = c.Inteiro(29);
            s.AliquotaISS = c.Inteiro(30);
            s.ValorISS = c.Inteiro(31);
            s.ValorISSRetido = c.Inteiro(32);
            // The retained base repeats the ISS base only when some ISS was withheld; otherwise it
            // is 0.
            s.ValorBCISSRetido = s.ValorISSRetido != 0 ? s.ValorBCISS : 0;
            CopiaTexto(s.CodigoTributacaoISS, c.Texto(33));
            CopiaTexto(s.CodigoUnidadeMedidaServico, c.Texto(36));
            // The totals keep gross, discount and net apart, because the invoice total is later
            // built from the gross values with the discount taken off once.
            n.ValorGeralServicos += bruto;
            n.ValorGeralDescontoServicos += desconto;
            n.ValorLiquidoServicos += bruto - desconto;
            n.ValorBCISS += s.ValorBCISS;
            n.ValorISS += s.ValorISS;
            nota->servicos.push_back(s);
            // Leaves the goods code below, so a service never adds to the ICMS, IPI, PIS or COFINS
            // totals.
            continue;
        }
        REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01 p{};
        p.PonteiroProduto = static_cast<uint32_t>(c.Inteiro(1));
        p.PonteiroItemGrade1 = static_cast<uint16_t>(c.Inteiro(2));
        p.PonteiroItemGrade2 = static_cast<uint16_t>(c.Inteiro(3));
        p.PonteiroItemGrade3 = static_cast<uint16_t>(c.Inteiro(4));
        CopiaTexto(p.ClassificacaoCFOP, c.Texto(5));
        CopiaTexto(p.SituacaoTributaria, c.Texto(6));
        p.CSTPIS = static_cast<uint16_t>(c.Inteiro(7));
        p.CSTCOFINS = static_cast<uint16_t>(c.Inteiro(8));
        p.QuantidadeProduto = quantidade;
        p.ValorTotalProdutos = bruto;
        p.ValorDescontoUnitario = c.Inteiro(11);
        p.ValorTotalLiquido = bruto - desconto;
        p.ValorBaseCalculoICMS = c.Inteiro(12);
        p.AliquotaICMS = c.Inteiro(13);
        p.ValorICMS = c.Inteiro(14);
        p.ValorReducaoBaseCalculoICMS = c.Inteiro(15);
        p.ValorBaseCalculoICMSSubstituicaoTributaria = c.Inteiro(16);
        p.AliquotaICMSSubstituicaoTributaria = c.Inteiro(17);
        p.ValorICMSSubstituicaoTributaria = c.Inteiro(18);
        p.ValorBaseCalculoIPI = c.Inteiro(19);
        p.AliquotaIPI = c.Inteiro(20);
        p.ValorIPI = c.Inteiro(21);
        CopiaTexto(p.CodigoTributacaoIPI, c.Texto(22));
        p.ValorBaseCalculoPIS = c.Inteiro(23);
        p.AliquotaPIS = c.Inteiro(24);
        p.ValorPIS = c.Inteiro(25);
        p.ValorBaseCalculoCOFINS = c.Inteiro(26);
        p.AliquotaCOFINS = c.Inteiro(27);
        p.ValorCOFINS = c.Inteiro(28);
        CopiaTexto(p.Complemento, c.Texto(34));
        p.IndicadorMovimentacao = static_cast<char>(c.Inteiro(35));
        CopiaTexto(p.CodigoUnidadeMedidaProduto, c.Texto(36));
        // These sums include goods only. ValorGeralProdutos takes the gross value, and the
        // discount goes into its own total.
        n.ValorGeralProdutos += bruto;
        n.ValorGeralDescontoProdutos += desconto;
        n.ValorBaseCalculoICMS += p.ValorBaseCalculoICMS;
        n.ValorGeralICMS += p.ValorICMS;
        n.ValorBaseCalculoICMSSubstituicaoTributaria +=
            p.ValorBaseCalculoICMSSubstituicaoTributaria;
        n.ValorICMSSubstituicaoTributaria += p.ValorICMSSubstituicaoTributaria;
        n.ValorBaseCalculoIPI += p.ValorBaseCalculoIPI;
        n.ValorGeralIPI += p.ValorIPI;
        n.ValorBaseCalculoPISProdutos += p.ValorBaseCalculoPIS;
        n.ValorPISProdutos += p.ValorPIS;
        n.ValorBaseCalculoCOFINSProdutos += p.ValorBaseCalculoCOFINS;
        n.ValorCOFINSProdutos += p.ValorCOFINS;
        nota->produtos.push_back(p);
    }
}

// Reads the bills of one invoice; false when a due date cannot be read.
bool LeFaturas(sqlite3* db, int64_t notaId, Nota* nota) {
    Comando c(db,
              "SELECT ordem, vencimento, forma_id, valor FROM nota_faturas WHERE nota_id = ? "
              "ORDER BY ordem");
    c.Liga(1, notaId);
    while (c.Passo() == SQLITE_ROW) {
        REG_VQQH_FT_NOTA_FISCAL_FATURA_V01 f{};
        f.NumeroParcela = static_cast<char>(c.Inteiro(0));
        // An item with no due date gives day 0 and is kept; only a text that cannot be turned into
        // a day ends the reading.
        const auto vencimento = DiaDoTexto(c.Texto(1));
        // The bills read so far stay in the vector, so after a false the caller must drop the
        // whole invoice.
        if (!vencimento) return false;
        f.DataVencimento = *vencimento;
        f.PonteiroFormaPagamento = static_cast<uint16_t>(c.Inteiro(2));
        f.ValorParcela = c.Inteiro(3);
        nota->faturas.push_back(f);
    }
    return true;
}

}  // namespace

// Checks the filter, reads each matching invoice with its items, bills and NF-e data into local
// memory, and only then builds the caller's arrays. Any failure on the way therefore returns with
// the list still empty.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaNotasFiscais_V03(uint32_t* sessao, const void* filtro,
                                                               REG_VQQH_PAR_LISTA* lista,
                                                               REG_VQQH_ERRO* erro) {
    if (filtro == nullptr || lista == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;

    const auto posicao = Le<uint32_t>(filtro, kFiltroPosicao);
    const auto mesAno = Le<uint16_t>(filtro, kFiltroMesAno);
    const auto operacao = Le<uint8_t>(filtro, kFiltroOperacao);
    const auto filial = Le<uint16_t>(filtro, kFiltroFilial);
    const auto inicio = Le<uint16_t>(filtro, kFiltroInicio);
    const auto fim = Le<uint16_t>(filtro, kFiltroFim);
    const bool produtos = Le<uint8_t>(filtro, kFiltroProdutos) != 0;
    const bool servicos = Le<uint8_t>(filtro, kFiltroServicos) != 0;
    // Branch 0 asks for all branches of the company and skips this check; the query still limits
    // the rows to the session's company.
    if (filial != 0 && !FilialDaEmpresa(chamada, filial)) return chamada.Falha(ERRO_FILIAL);
    // An empty text stands for no limit, and the query tests for exactly that with ?3 = '' and ?4
    // = ''.
    std::string de, ate;
    if (inicio != 0) {
        const auto t = TextoDia(inicio);
        if (!t) return chamada.Falha(ERRO_DATA);
        de = *t;
    }
    if (fim != 0) {
        const auto t = TextoDia(fim);
        if (!t) return chamada.Falha(ERRO_DATA);
        ate = *t;
    }
    // A period that ends before it starts is a wrong filter, not an empty one.
    if (!de.empty() && !ate.empty() && ate < de) return chamada.Falha(ERRO_DATA);

    // Numbered parameters let one bound value serve in several places. Position 0 ignores month
    // and operation and takes every invoice. Position 42 with month 0 takes the invoice with id
    // 42; with a month, it takes the invoice whose nota_nfe row has that position, month and
    // operation. EXISTS returns an invoice once even if several rows match.
    Comando c(chamada.Db(),
              "SELECT n.id, n.filial_id, n.cliente_id, n.numero, n.serie, n.modelo, n.chave_nfe, "
              "n.protocolo, n.data_emissao, n.data_saida, n.situacao, n.classificacao_cfop, "
              "n.situacao_servico, n.mensagens, n.indicador_pagamento, n.quem_transporta, "
              "n.eh_nfe, n.eh_nfse, n.valor_frete, n.valor_seguro, n.valor_despesas, "
              "n.valor_desconto, n.valor_bc_iss_retido, n.valor_iss_retido "
              "FROM notas_fiscais n JOIN filiais f ON f.id = n.filial_id "
              "WHERE f.empresa_id = ?1 AND (?2 = 0 OR n.filial_id = ?2) "
              "AND (?3 = '' OR n.data_emissao >= ?3) AND (?4 = '' OR n.data_emissao <= ?4) "
              "AND (?5 = 0 OR (?6 = 0 AND n.id = ?5) OR (?6 <> 0 AND EXISTS (SELECT 1 FROM "
              "nota_nfe x WHERE x.nota_id = n.id AND x.posicao_velmo = ?5 AND "
              "x.mes_ano_velmo = ?6 AND x.operacao_velmo = ?7))) ORDER BY n.data_emissao, n.id");
    // The numbers follow ?1 to ?7 in the query, not the byte order of the filter.
    c.Liga(1, chamada.GetSessao().empresaId)
        .Liga(2, filial)
        .Liga(3, de)
        .Liga(4, ate)
        .Liga(5, posicao)
        .Liga(6, mesAno)
        .Liga(7, operacao);
    std::vector<Nota> notas;
    while (c.Passo() == SQLITE_ROW) {
        Nota nota;
        REG_VQQH_FT_NOTA_FISCAL_V01& n = nota.registro;
        const int64_t id = c.Inteiro(0);
        n.PonteiroFilial = static_cast<uint16_t>(c.Inteiro(1));
        n.PonteiroCliente = static_cast<int32_t>(c.Inteiro(2));
        n.NumeroNotaFiscal = static_cast<int32_t>(c.Inteiro(3));
        CopiaTexto(n.SerieNotaFiscal, c.Texto(4));
        CopiaTexto(n.CodigoModelo, c.Texto(5));
        CopiaTexto(n.ChaveNfe, c.Texto(6));
        CopiaTexto(n.ProtocoloAutorizacao, c.Texto(7));
        const auto emissao = DiaDoTexto(c.Texto(8));
        const auto saida = DiaDoTexto(c.Texto(9));
        // One unreadable date refuses the whole list. An empty date is no failure and leaves the
        // day at 0.
        if (!emissao || !saida) return chamada.Falha(ERRO_DATA);
        n.DataEmissao = *emissao;
        n.DataEntradaSaida = *saida;
        const std::string situacao = c.Texto(10);
        // The three flags exclude each other, as they come from one letter; any other letter
        // leaves all of them 0.
        n.NotaFiscalCancelada = situacao == "C";
        n.NotaFiscalInutilizada = situacao == "I";
        n.NotaFiscalDenegada = situacao == "D";
        // The query has no cancellation date, so the issue day stands in for it.
        if (n.NotaFiscalCancelada) n.DataCancelamento = n.DataEmissao;
        CopiaTexto(n.ClassificacaoCFOP, c.Texto(11));
        CopiaTexto(n.SituacaoServico, c.Texto(12));
        CopiaTexto(n.MensagensInformadas, c.Texto(13));
        n.IndicadorPagamento = static_cast<uint8_t>(c.Inteiro(14));
        n.QuemTransporta = static_cast<uint8_t>(c.Inteiro(15));
        n.EhNFe = static_cast<uint8_t>(c.Inteiro(16));
        n.EhNFSe = static_cast<uint8_t>(c.Inteiro(17));
        n.ValorFrete = c.Inteiro(18);
        n.ValorSeguro = c.Inteiro(19);
        n.ValorDespesasAcessorias = c.Inteiro(20);
        n.ValorBCISSRetido = c.Inteiro(22);
        n.ValorISSRetido = c.Inteiro(23);
        // Must run before the totals below, which use the sums it adds to n, and before the goods
        // or services test, which looks at its vectors.
        LeItens(chamada.Db(), id, &nota);
        if (!LeFaturas(chamada.Db(), id, &nota)) return chamada.Falha(ERRO_DATA);
        if (!LeNFe(chamada.Db(), id, &nota.nfe)) return chamada.Falha(ERRO_DATA);
        n.TipoEmissaoNFe = nota.nfe.tipoEmissao;
        // Goods or services alone select the invoices with such items.
        if (produtos != servicos && (produtos ? nota.produtos.empty() : nota.servicos.empty())) {
            // With both bytes 0, or both set, nothing is skipped. With goods alone, an invoice
            // without goods is left out, while a mixed one stays with all its items, services
            // included.
            continue;
        }
        // Column 21 is the discount on the invoice itself; the item discounts are added, so
        // ValorDesconto covers both.
        n.ValorDesconto =
            c.Inteiro(21) + n.ValorGeralDescontoProdutos + n.ValorGeralDescontoServicos;
        // Gross values go in and the full discount comes off once. Goods of 100, freight of 10,
        // IPI of 5, item discounts of 3 and an invoice discount of 2 give 100 + 10 + 5 - 5 = 110.
        // The ICMS and ISS amounts are not added; only the substitution ICMS is.
        n.ValorTotalNotaFiscal = n.ValorGeralProdutos + n.ValorGeralServicos + n.ValorFrete +
                                 n.ValorSeguro + n.ValorDespesasAcessorias + n.ValorGeralIPI +
                                 n.ValorICMSSubstituicaoTributaria - n.ValorDesconto;
        n.ValorLiquidoNotaFiscal = n.ValorTotalNotaFiscal;
        // Retained ISS lowers what is payable but not the total: a total of 110 with 4 retained
        // leaves 106.
        n.ValorTotalAPagar = n.ValorTotalNotaFiscal - n.ValorISSRetido;
        // n refers into nota, so it must not be used after the move.
        notas.push_back(std::move(nota));
    }

    auto* array = NovaLista<REG_VQQH_FT_NOTA_FISCAL_V01>(lista, notas.size());
    for (std::size_t i = 0; i < notas.size(); ++i) {
        REG_VQQH_FT_NOTA_FISCAL_V01& n = array[i];
        // Copies the plain fields and totals first; the counts and list pointers are set
        // afterwards, so this assignment cannot overwrite them.
        n = notas[i].registro;
        // The item counts have 16 bits, so one invoice can report at most 65535 entries of each
        // kind.
        n.QuantidadeProduto = static_cast<uint16_t>(notas[i].produtos.size());
        n.QuantidadeServico = static_cast<uint16_t>(notas[i].servicos.size());
        n.QuantidadeFatura = static_cast<uint16_t>(notas[i].faturas.size());
        n.ListaProduto = CopiaLista(notas[i].produtos);
        n.ListaServico = CopiaLista(notas[i].servicos);
        n.ListaFatura = CopiaLista(notas[i].faturas);
        const NFeLida& nfe = notas[i].nfe;
        n.QuantidadeMensagemNFe = static_cast<uint16_t>(nfe.mensagens.size());
        n.ListaMensagemNFe = CopiaLista(nfe.mensagens);
        n.QuantidadeBytesDANFE = static_cast<uint32_t>(nfe.danfe.size());
        // The bytes go through a vector of uint8_t so that the list is made of single bytes,
        // matching the byte count above.
        n.ListaBytesDANFE = CopiaLista(std::vector<uint8_t>(nfe.danfe.begin(), nfe.danfe.end()));
    }
    return 1;
}

// Checks the branch, reads its accountants and substitute taxpayers into vectors, and fills the
// record only at the end. After any failure the record is therefore all zero and no list has been
// made.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetDadosAtoCotepe_V03(uint32_t* sessao, uint32_t filial,
                                                            REG_VQQH_DADOS_ATO_COTEPE_V01* dados,
                                                            REG_VQQH_ERRO* erro) {
    if (dados == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    std::memset(dados, 0, sizeof *dados);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    Comando c(chamada.Db(),
              "SELECT nome_fantasia, inscricao_suframa, codigo_icms, codigo_issqn FROM filiais "
              "WHERE id = ? AND empresa_id = ?");
    c.Liga(1, filial).Liga(2, chamada.GetSessao().empresaId);
    // c stays on this row while the other two queries run, because its texts are read only at the
    // end. It must not be stepped or reused before then.
    if (c.Passo() != SQLITE_ROW) return chamada.Falha(ERRO_FILIAL);

    std::vector<REG_VQQH_CONTABILISTA_V01> contabilistas;
    Comando a(chamada.Db(),
              "SELECT municipio_ibge, nome, cpf, cnpj, crc, cep, endereco, numero, complemento, "
              "bairro, cidade, uf, telefone, fax, email FROM contabilistas WHERE filial_id = ? "
              "ORDER BY id");
    // The branch alone is enough here, since the query above has already tied it to the session's
    // company.
    a.Liga(1, filial);
    while (a.Passo() == SQLITE_ROW) {
        REG_VQQH_CONTABILISTA_V01 r{};
        r.CodigoMunicipioIBGE = static_cast<uint32_t>(a.Inteiro(0));
        CopiaTexto(r.Nome, a.Texto(1));
        CopiaTexto(r.CPF, a.Texto(2));
        CopiaTexto(r.CNPJ, a.Texto(3));
        CopiaTexto(r.CRC, a.Texto(4));
        CopiaTexto(r.CEP, a.Texto(5));
        CopiaTexto(r.Endereco, a.Texto(6));
        CopiaTexto(r.NumeroEndereco, a.Texto(7));
        CopiaTexto(r.ComplementoEndereco, a.Texto(8));
        CopiaTexto(r.Bairro, a.Texto(9));
        CopiaTexto(r.NomeCidade, a.Texto(10));
        CopiaTexto(r.UF, a.Texto(11));
        CopiaTexto(r.Telefone, a.Texto(12));
        CopiaTexto(r.Fax, a.Texto(13));
        CopiaTexto(r.Email, a.Texto(14));
        contabilistas.push_back(r);
    }
    // The count is one byte: more accountants are refused, never cut.
    if (contabilistas.size() > 255) return chamada.Falha(ERRO_QUANTIDADE);

    std::vector<REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01> contribuintes;
    Comando s(chamada.Db(),
              "SELECT uf, inscricao_estadual, data_inclusao FROM contribuintes_substitutos "
              "WHERE filial_id = ? ORDER BY id");
    s.Liga(1, filial);
    while (s.Passo() == SQLITE_ROW) {
        REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01 r{};
        CopiaTexto(r.UF, s.Texto(0));
        CopiaTexto(r.InscricaoEstadual, s.Texto(1));
        // An empty inclusion date gives day 0; a text that is no date refuses the whole call.
        const auto dia = DiaDoTexto(s.Texto(2));
        if (!dia) return chamada.Falha(ERRO_DATA);
        r.DataInclusaoAlteracao = *dia;
        contribuintes.push_back(r);
    }

    CopiaTexto(dados->NomeFantasia, c.Texto(0));
    CopiaTexto(dados->InscricaoSuframa, c.Texto(1));
    CopiaTexto(dados->CodigoICMS, c.Texto(2));
    CopiaTexto(dados->CodigoISSQN, c.Texto(3));
    // The cast to one byte cannot lose anything, because more than 255 accountants were refused
    // above.
    dados->QuantidadeContabilista = static_cast<uint8_t>(contabilistas.size());
    dados->ListaContabilista = CopiaLista(contabilistas);
    dados->QuantidadeContribuinte = static_cast<uint32_t>(contribuintes.size());
    dados->ListaContribuinte = CopiaLista(contribuintes);
    return 1;
}

// The nature of the filter's number or classification (its code or CFOP
// text), the branch's own before one of every branch; the date is checked
// but every nature is valid on every day.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetNaturezaOperacao_V03(uint32_t* sessao, const void* filtro,
                                                              void* natureza, REG_VQQH_ERRO* erro) {
    if (filtro == nullptr || natureza == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    auto* r = static_cast<REG_VQQH_NATUREZA_OPERACAO_V01*>(natureza);
    // Cleared before the session check, so each later failure leaves a zeroed record.
    std::memset(r, 0, sizeof *r);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    FiltroNatureza f;
    // Copies all 32 bytes, so the caller's filter must be at least that long. The local copy also
    // avoids relying on the alignment of a void pointer.
    std::memcpy(&f, filtro, sizeof f);
    const auto classificacao = LeCampo(f.Classificacao);
    if (!classificacao) return chamada.Falha(ERRO_TEXTO_LONGO);
    // Neither a number nor a code: there is nothing to look for.
    if (f.PonteiroNatureza == 0 && classificacao->empty()) return chamada.Falha(ERRO_CHAVE);
    // Branch 0 means no particular branch; the query then accepts natures of any branch of the
    // company.
    if (f.Filial != 0 && !FilialDaEmpresa(chamada, f.Filial)) return chamada.Falha(ERRO_FILIAL);
    // The text itself is not used: TextoDia only serves to refuse a day that the window cannot
    // hold.
    if (f.Data != 0 && !TextoDia(f.Data)) return chamada.Falha(ERRO_DATA);
    // A number of 0 or an empty classification turns its condition off; when both are given, both
    // must match. A filial_id of 0 marks a nature of every branch. The expression filial_id = 0
    // sorts as 0 for a branch's own nature and 1 for a shared one, so the own one comes first,
    // then the lowest id, and LIMIT 1 keeps just that row.
    Comando c(chamada.Db(),
              "SELECT id, filial_id, classificacao, nome, cfop, descricao_legal, cfps "
              "FROM naturezas WHERE (?1 = 0 OR id = ?1) AND (?2 = '' OR classificacao = ?2) "
              "AND (filial_id = 0 OR filial_id = ?3 OR (?3 = 0 AND filial_id IN "
              "(SELECT id FROM filiais WHERE empresa_id = ?4))) "
              "ORDER BY filial_id = 0, id LIMIT 1");
    c.Liga(1, f.PonteiroNatureza)
        .Liga(2, *classificacao)
        .Liga(3, f.Filial)
        .Liga(4, chamada.GetSessao().empresaId);
    // Nothing found gives the same ERRO_CHAVE as a filter with neither number nor classification.
    if (c.Passo() != SQLITE_ROW) return chamada.Falha(ERRO_CHAVE);
    r->PonteiroNatureza = static_cast<uint16_t>(c.Inteiro(0));
    // The branch of the row found, not the one asked for: a shared nature returns 0 here even when
    // the filter named a branch.
    r->Filial = static_cast<uint16_t>(c.Inteiro(1));
    CopiaTexto(r->Classificacao, c.Texto(2));
    CopiaTexto(r->Nome, c.Texto(3));
    CopiaTexto(r->CFOP, c.Texto(4));
    CopiaTexto(r->DescricaoLegal, c.Texto(5));
    CopiaTexto(r->CFPS, c.Texto(6));
    return 1;
}
