// Block C's invoices: C100, C170, C190 and C195.
#include <cctype>
#include <cstdlib>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/registros/QHDadosNotaFiscalItem.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbnucleo/sped/LinhaCotepe0908.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe0908.h"

namespace {

// The model with one character gets a "0" in front and is cut to three.
std::string ModeloNormalizado(const std::string& modelo) {
    // "1" becomes "01" and "55AB" becomes "55A". The case is left as typed and an empty model
    // stays empty, which ModeloDoArquivo then turns down.
    std::string m = modelo.size() == 1 ? "0" + modelo : modelo;
    return m.substr(0, 3);
}

// Works on its own copy, so the upper case serves the comparison alone: "1b" is accepted as "1B"
// and still goes into C100 as "1b". The cast to unsigned char is needed because toupper is
// undefined for a negative char.
bool ModeloDoArquivo(std::string modelo) {
    for (char& c : modelo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return modelo == "01" || modelo == "1B" || modelo == "04" || modelo == "55" || modelo == "65";
}

// CURRENCY counts ten-thousandths in an integer, so 1,80 plus 0,72 is 18000 + 7200 and nothing is
// rounded while adding.
void Soma(CURRENCY& total, CURRENCY valor) { total.int64 += valor.int64; }

}  // namespace

// Takes the invoices in list order and adds the lines of each as they belong together: its C100, a
// C170 per product item, its C190 totals and at last its C195. The order of the calls is therefore
// the order of the lines. An invoice of another model is skipped whole. The first record that
// cannot be read ends the run with false; an empty list gives true and no line.
bool CQHGeradorArquivoCotepe0908::CarregarSubBlocoC1() {
    for (int n = 0; n < ListaNotasFiscais.GetQuantidade(); ++n) {
        CQHDadosNotaFiscal& nota = ListaNotasFiscais.GetRef(n);
        // The model is stored back into the listed invoice, because CarregarCamposC100 reads it
        // from there when it fills field 1305.
        nota.SetCodigoModelo(ModeloNormalizado(nota.GetCodigoModelo()));
        if (!ModeloDoArquivo(nota.GetCodigoModelo())) continue;
        if (!CarregarCamposC100(&nota)) return false;
        // A cancelled, denied or unused number has its C100 alone: no items,
        // no analytic totals, no ICMS in the settlement.
        if (nota.GetCodigoSituacaoNotaFiscal() != 0) continue;
        // An NF-e has no C170 and does not register the natures of its items, but its items still
        // add up to C190 lines.
        const bool nfe = nota.GetEhNFe() != 0;
        // Declared inside the loop so that each invoice starts with no totals; moved outside, the
        // C190 lines of one invoice would carry the sums of those before it.
        T_Mapa<_REG_QH_KEY_REGISTRO_ANALITICOPS, REG_VBNUCLEO_ACUMULADOR_ANALITICO> analiticos;
        for (int i = 0; i < nota.GetQuantidadeItem(); ++i) {
            const CQHDadosNotaFiscalItem& item = nota.GetRefItem(i);
            if (item.GetPonteiroProdutoServico() == 0) continue;
            CQHDadosProdutoServico produto;
            // The lookup comes before the type check on purpose of order: a service gets no C170,
            // yet its product is expected among the 0200 lines, and this is the call that reads
            // it.
            if (!GetProdutoServico(item.GetPonteiroProdutoServico(), &produto)) return false;
            // Here the type in the product's record decides about C170; further down the type kept
            // in the item itself decides about C190. An item has to be 'P' in both to reach both
            // registers.
            if (produto.GetTipoProdutoServico() != 'P') continue;
            // The position in the invoice is passed, not a running count, so skipped items leave
            // gaps: with a service in third place the lines are numbered 1, 2 and 4.
            if (!nfe && !CarregarCamposC170(&item, &produto, item.GetSituacaoTributaria(), i))
                return false;
            CQHDadosNaturezaOperacao natureza;
            // For other models C170 has just registered this nature, so the call is answered from
            // MapaNaturezas. For an NF-e the false keeps the nature out of the map.
            if (!GetNaturezaOperacao(item.GetClassificacaoCFOP(), &natureza, !nfe)) return false;
            if (item.GetTipoProdutoServico() != 'P') continue;
            const std::string cst = item.GetSituacaoTributaria();
            _REG_QH_KEY_REGISTRO_ANALITICOPS chave;
            // One total per rate, CST and CFOP. The CST enters the key as a number, "060" as 60
            // and an empty text as 0, while the total keeps the text of the first item of its
            // group.
            CriaChaveAnalitico(item.GetAliquotaICMS(),
                               static_cast<uint32_t>(std::atoi(cst.c_str())), natureza.GetCFOP(),
                               &chave);
            REG_VBNUCLEO_ACUMULADOR_ANALITICO total{};
            // Works on a local copy, which is why SetAt has to put it back after the sums. Items
            // of 10,00 and 4,00 at 18% with CST 000 share one total: operation 14,00 and ICMS 1,80
            // + 0,72 = 2,52.
            if (!analiticos.Lookup(chave, total))
                total = NovoAnalitico(item.GetAliquotaICMS(), cst, natureza.GetCFOP());
            Soma(total.ValorOperacao, item.GetValorTotalLiquido());
            Soma(total.ValorBaseCalculoICMS, item.GetValorBaseCalculoICMS());
            Soma(total.ValorICMS, item.GetValorICMS());
            Soma(total.ValorBaseCalculoICMSST, item.GetValorBaseCalculoICMSST());
            Soma(total.ValorICMSST, item.GetValorICMSST());
            Soma(total.ValorIPI, item.GetValorIPI());
            Soma(total.ValorReducaoBaseCalculoICMS, item.GetValorReducaoBaseCalculoICMS());
            analiticos.SetAt(chave, total);
        }
        POSITION p = analiticos.GetStartPosition();
        // GetNextAssoc moves p on and leaves it null after the last entry. The lines come in the
        // map's order, not in that of the items.
        while (p != nullptr) {
            _REG_QH_KEY_REGISTRO_ANALITICOPS chave;
            REG_VBNUCLEO_ACUMULADOR_ANALITICO total{};
            analiticos.GetNextAssoc(p, chave, total);
            CarregarCamposC190(&total);
        }
        if (!nota.GetMensagensInformadas().empty()) {
            // Added first, so that the size of the list is the number of this very message,
            // counted from 1. Two invoices with the same text get two numbers.
            ListaObservacoes.Adiciona(nota.GetMensagensInformadas());
            CarregarCamposC195(ListaObservacoes.GetQuantidade());
        }
    }
    return true;
}

// Answers from MapaNaturezas when it can and otherwise reads the nature of the branch from the
// database. The result is in *natureza only when true is returned; a failed read goes through
// Confere and gives false.
bool CQHGeradorArquivoCotepe0908::GetNaturezaOperacao(const std::string& cfop,
                                                      CQHDadosNaturezaOperacao* natureza,
                                                      bool registra) {
    // The key is the code as the item has it, such as "5102", not the CFOP of the record found,
    // which may be written "5.102".
    if (MapaNaturezas.Lookup(ChaveTextoSped{cfop}, *natureza)) return true;
    if (!Confere(
            GetConexoes()->LeNaturezaOperacao(DadosFilial.GetPonteiroFilial(), 0, cfop, natureza),
            OperacaoAcesso_LeNaturezaOperacao)) {
        return false;
    }
    // What is in this map also reaches the 0400 lines, so a nature seen only in NF-e items is left
    // out and read again for each of them.
    if (registra) MapaNaturezas.SetAt(ChaveTextoSped{cfop}, *natureza);
    return true;
}

// The client is read before the line is begun, so a failed read adds nothing. This holds for a
// cancelled number too, although its client code is not written.
bool CQHGeradorArquivoCotepe0908::CarregarCamposC100(const CQHDadosNotaFiscal* nota) {
    CQHDadosCliente cliente;
    if (!GetCliente(nota->GetPonteiroCliente(), &cliente, true)) return false;
    const uint8_t situacao = nota->GetCodigoSituacaoNotaFiscal();
    // Each value goes to the place of its field number, so 1304 may be filled after 1309. A field
    // never filled, as 1311, comes out empty between its bars.
    CLinhaCotepe0908 l(L(1301));
    l.Codigo(1301, "C100");
    l.Numero(1302, 1, true);
    l.Numero(1303, 0, true);
    l.Texto(1305, nota->GetCodigoModelo());
    l.Numero(1306, situacao, true);
    l.Texto(1307, nota->GetSerieNotaFiscal());
    l.Numero(1308, nota->GetNumeroNotaFiscal(), false);
    // An invoice without key leaves the field empty, not 44 blanks.
    if (!nota->GetChaveNfe().empty()) l.Codigo(1309, nota->GetChaveNfe());
    if (situacao == 0) {
        // A cancelled, denied or unused number names only the document.
        l.Texto(1304, cliente.GetCodigo());
        l.Data(1310, nota->GetDataEmissao());
        l.Valor(1312, nota->GetValorTotalLiquido(), 2);
        l.Numero(1313, nota->GetIndicadorPagamento(), true);
        l.Valor(1314, nota->GetValorDesconto(), 2);
        l.Valor(1315, nota->GetValorAbatimentoNaoTributado(), 2);
        l.Valor(1316, nota->GetValorTotalBruto(), 2);
        l.Numero(1317, nota->GetIndicadorFrete(), true);
        l.Valor(1318, nota->GetValorFrete(), 2);
        l.Valor(1319, nota->GetValorSeguro(), 2);
        l.Valor(1320, nota->GetValorDespesasAcessorias(), 2);
        l.Valor(1321, nota->GetValorBaseCalculoICMS(), 2);
        l.Valor(1322, nota->GetValorICMS(), 2);
        l.Valor(1323, nota->GetValorBaseCalculoICMSST(), 2);
        l.Valor(1324, nota->GetValorICMSST(), 2);
        l.Valor(1325, nota->GetValorIPI(), 2);
        l.Valor(1326, nota->GetValorPIS(), 2);
        l.Valor(1327, nota->GetValorCOFINS(), 2);
        l.Valor(1328, nota->GetValorPISST(), 2);
        l.Valor(1329, nota->GetValorCOFINSST(), 2);
    }
    AdicionaLinha(l.Monta(), 1301);
    return true;
}

// Reads unit and nature first and returns false before any line exists if one fails. From the IPI
// record it takes just the period code; base, rate and value of the IPI are the item's own.
bool CQHGeradorArquivoCotepe0908::CarregarCamposC170(const CQHDadosNotaFiscalItem* item,
                                                     const CQHDadosProdutoServico* produto,
                                                     const std::string& cst, int indice) {
    CQHDadosUnidadeMedida unidade;
    if (!GetUnidadeMedida(produto->GetPonteiroUnidadeMedida(), &unidade)) return false;
    CQHDadosNaturezaOperacao natureza;
    if (!GetNaturezaOperacao(item->GetClassificacaoCFOP(), &natureza, true)) return false;
    CQHDadosProdutoServicoIPI ipi;
    CQHRotinasAuxiliares::GetAliquotaIPI(DadosFilial.GetPonteiroFilial(), produto, &ipi);
    CLinhaCotepe0908 l(L(1401));
    l.Codigo(1401, "C170");
    l.Numero(1402, indice + 1, false);
    if (produto->GetTipoProdutoServico() == 'S') l.Prefixo(1403, "S");
    l.Texto(1403, produto->GetCodigoProdutoServicoVelmo());
    l.Texto(1404, item->GetComplemento());
    // Five decimals here but three in 1428 and 1434: a quantity of 2,5 is written 2,50000 and
    // 2,500 in the same line.
    l.Valor(1405, item->GetQuantidade(), 5);
    l.Texto(1406, unidade.GetCodigo());
    l.Valor(1407, item->GetValorTotalBruto(), 2);
    l.Valor(1408, item->GetValorDescontoTotal(), 2);
    l.Numero(1409, item->GetIndicadorMovimentacao(), true);
    l.Texto(1410, cst);
    // The nature's CFOP is cleaned, "5.102" to "5102", while the next field has the item's code as
    // it stands.
    l.Limpo(1411, natureza.GetCFOP(), true);
    l.Texto(1412, item->GetClassificacaoCFOP());
    l.Valor(1413, item->GetValorBaseCalculoICMS(), 2);
    l.Valor(1414, item->GetAliquotaICMS(), 2);
    l.Valor(1415, item->GetValorICMS(), 2);
    l.Valor(1416, item->GetValorBaseCalculoICMSST(), 2);
    l.Valor(1417, item->GetAliquotaICMSST(), 2);
    l.Valor(1418, item->GetValorICMSST(), 2);
    l.Numero(1419, ipi.GetCodigoPeriodoApuracaoIPI(), true);
    l.Texto(1420, item->GetCodigoTributacaoIPI());
    l.Valor(1422, item->GetValorBaseCalculoIPI(), 2);
    l.Valor(1423, item->GetAliquotaIPI(), 2);
    l.Valor(1424, item->GetValorIPI(), 2);
    // CST 3 taxes by quantity: the same stored rate is then an amount per unit.
    const bool pisQuantidade = item->GetCSTPIS() == 3;
    l.Numero(1425, item->GetCSTPIS(), true);
    l.Valor(1426, item->GetValorBaseCalculoPIS(), 2);
    // Either the percentage in 1427 or the quantity and unit amount in 1428 and 1429 are filled,
    // and the other side stays empty. CST 1 with 16500 stored gives 1,6500 and two empty fields.
    if (pisQuantidade) {
        l.Valor(1428, item->GetQuantidade(), 3);
        l.Valor(1429, item->GetAliquotaPIS(), 4);
    } else {
        l.Valor(1427, item->GetAliquotaPIS(), 4);
    }
    l.Valor(1430, item->GetValorPIS(), 2);
    // COFINS decides by its own CST, so one item may have PIS by percentage and COFINS by
    // quantity.
    const bool cofinsQuantidade = item->GetCSTCOFINS() == 3;
    l.Numero(1431, item->GetCSTCOFINS(), true);
    l.Valor(1432, item->GetValorBaseCalculoCOFINS(), 2);
    if (cofinsQuantidade) {
        l.Valor(1434, item->GetQuantidade(), 3);
        l.Valor(1435, item->GetAliquotaCOFINS(), 4);
    } else {
        l.Valor(1433, item->GetAliquotaCOFINS(), 4);
    }
    l.Valor(1436, item->GetValorCOFINS(), 2);
    AdicionaLinha(l.Monta(), 1401);
    return true;
}

// Writes one total of an invoice and adds its ICMS to the settlement, so it must run once for each
// total.
bool CQHGeradorArquivoCotepe0908::CarregarCamposC190(
    const REG_VBNUCLEO_ACUMULADOR_ANALITICO* total) {
    CLinhaCotepe0908 l(L(1501));
    l.Codigo(1501, "C190");
    l.Codigo(1502, total->CodigoSituacaoTributaria);
    l.Limpo(1503, total->CodigoCFOP, true);
    l.Valor(1504, total->Aliquota, 2);
    l.Valor(1505, total->ValorOperacao, 2);
    l.Valor(1506, total->ValorBaseCalculoICMS, 2);
    l.Valor(1507, total->ValorICMS, 2);
    l.Valor(1508, total->ValorBaseCalculoICMSST, 2);
    l.Valor(1509, total->ValorICMSST, 2);
    l.Valor(1510, total->ValorReducaoBaseCalculoICMS, 2);
    l.Valor(1511, total->ValorIPI, 2);
    // What is added is the amount at the two decimals of field 1507, not the sum with four, so
    // that the settlement agrees with the lines.
    Soma(ValorTotalICMS, CLinhaCotepe0908::ValorEscrito(total->ValorICMS, 2));
    AdicionaLinha(l.Monta(), 1501);
    return true;
}

// The number is the place of the message in ListaObservacoes, the same one its 0460 line shows.
// The field after it stays empty.
bool CQHGeradorArquivoCotepe0908::CarregarCamposC195(int codigo) {
    CLinhaCotepe0908 l(L(1551));
    l.Codigo(1551, "C195");
    l.Numero(1552, codigo, false);
    AdicionaLinha(l.Monta(), 1551);
    return true;
}
