// Blocks A to 8 of the LFPD file: the frames, the invoices of the period
// (A020/A200 services, C020/C300 goods), their natures, and the fixed blocks.
#include <cstring>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/base/QHCurrencyEx.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbnucleo/sped/CampoSped.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe3505.h"

namespace {

using F = CCampoSped;

// Turns the invoices of the period into service lines (block A) and goods lines (block C), and
// adds the blocks that carry only fixed lines. For each invoice the customer is read, then the
// nature of operation, then the header line is added and its items follow through ItemNota, which
// both kinds share. On the way the customer, product and nature are remembered for block 0, so
// these methods must run before it. A failed read returns false through every level and ends the
// generation.
bool IgualSemCaixa(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// (net total + discount) / quantity through doubles, back to 4 decimals; a
// quantity of 0 gives 0.
CURRENCY ValorUnitario(const CQHDadosNotaFiscalItem& item) {
    // CURRENCY holds an integer scaled by 10,000, so two amounts add exactly as int64. The
    // discount is added back to get the price before it.
    CURRENCY soma{};
    soma.int64 = item.GetValorTotalLiquido().int64 + item.GetValorDescontoTotal().int64;
    if (item.GetQuantidade().int64 == 0) return CURRENCY{};
    double total = 0;
    double quantidade = 0;
    // Net 90.00 plus discount 10.00 over a quantity of 3 is 100 / 3, which comes back as 33.3333.
    // Both operands are converted to real values first, so the scale of 10,000 does not distort
    // the quotient.
    VarR8FromCy(soma, &total);
    VarR8FromCy(item.GetQuantidade(), &quantidade);
    CURRENCY unitario{};
    // A quotient too large for CURRENCY fails the conversion and gives 0, like a quantity of 0.
    if (VarCyFromR8(total / quantidade, &unitario) < 0) return CURRENCY{};
    CQHCurrencyEx c(unitario, 4, ARREDONDAMENTO_NORMAL);
    c.Normaliza();
    return c.m_valor;
}

}  // namespace

bool CQHGeradorArquivoCotepe3505::MontarBloco_A() {
    // The body comes first: invoices, then the registers A300 and A350. Only after all three is it
    // known whether the block has content.
    if (!MontarRegistro_A020() || !MontarRegistro_A300() || !MontarRegistro_A350()) return false;
    // Has to be read before A001 goes in, since from then on the block is never empty.
    const bool vazio = m_blocos[BA].Vazio();
    AdicionaCabeca(BA, RA001,
                   "|A001|" + std::string(vazio ? "1" : "0") + "|" +
                       std::to_string(static_cast<int32_t>(DadosFilial.GetCodigoMunicipioIBGE())) +
                       "|");
    // A001 is already in the block, so only this line is missing from the count. One A020 with two
    // A200 makes 3 lines, 4 with A001, and A990 reports 5; an empty block reports 2.
    Adiciona(BA, RA990, "|A990|" + std::to_string(m_blocos[BA].Quantidade() + 1) + "|");
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarBloco_C() {
    if (!MontarRegistro_C020() || !MontarRegistro_C550() || !MontarRegistro_C600()) return false;
    // The argument is evaluated before the call, so Vazio still sees the body alone.
    AdicionaCabeca(BC, RC001, m_blocos[BC].Vazio() ? "|C001|1|" : "|C001|0|");
    Adiciona(BC, RC990, "|C990|" + std::to_string(m_blocos[BC].Quantidade() + 1) + "|");
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarBloco_B() {
    std::string l = "|B001|1|";
    F::Numero(l, DadosFilial.GetCodigoMunicipioIBGE(), 7, true, true);
    Adiciona(BB, RB001, std::move(l));
    // The 2 is written by hand for B001 and this line. A register added to this block must change
    // it, and the same goes for the closing lines of D, E, H and 8.
    Adiciona(BB, RB990, "|B990|2|");
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarBloco_D() {
    Adiciona(BD, RD001, "|D001|1|");
    Adiciona(BD, RD990, "|D990|2|");
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarBloco_E() {
    Adiciona(BE, RE001, "|E001|1|");
    Adiciona(BE, RE990, "|E990|2|");
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarBloco_H() {
    Adiciona(BH, RH001, "|H001|1|");
    std::string l = "|H020|";
    // The date is the end of the period as given, not the end of the month that 0000 declares.
    F::Data(l, DataFinal);
    l += '|';
    Adiciona(BH, RH020, std::move(l));
    Adiciona(BH, RH990, "|H990|3|");
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarBloco_8() {
    Adiciona(B8, R8001, "|8001|1|DF|");
    Adiciona(B8, R8990, "|8990|2|");
    return true;
}

bool CQHGeradorArquivoCotepe3505::BuscaNotas(bool servicos, T_Lista<CQHDadosNotaFiscal>* notas) {
    _REG_QH_FILTRO_NOTA_FISCALPS filtro{};
    filtro.PonteiroFilial = PonteiroFilial;
    filtro.DataInicial = DataInicial;
    filtro.DataFinal = DataFinal;
    // Exactly one of the two options is set: the first asks for goods, as block C does, and the
    // second for services, as block A does.
    filtro.Opcoes[0] = servicos ? 0 : 1;
    filtro.Opcoes[1] = servicos ? 1 : 0;
    // The list is emptied first so that it holds nothing but this search's answer.
    notas->RemoveTodos();
    return Confere(GetConexoes()->BuscaListaNotaFiscal(&filtro, notas),
                   OperacaoAcesso_BuscaListaNotaFiscal);
}

bool CQHGeradorArquivoCotepe3505::Participante(uint32_t numero, CQHDadosCliente* cliente) {
    if (GetConexoes()->LeBufferCliente(numero, cliente) < 0) return false;
    // The number is kept only after a successful read. The set drops repeats, so a customer with
    // ten invoices gets one 0150.
    m_participantes.insert(numero);
    return true;
}

bool CQHGeradorArquivoCotepe3505::GetNaturezaOperacao(const std::string& codigo, uint32_t data,
                                                      CQHDadosNaturezaOperacao* natureza) {
    *natureza = CQHDadosNaturezaOperacao();
    // The digits serve as the cache key, so a code written with or without punctuation finds the
    // same entry, while the read below gets the code as it came. The date is not part of the key.
    const std::string digitos = SomenteDigitos(codigo);
    // Nothing to look up: the invoice's nature fields stay empty.
    if (digitos.empty()) return true;
    for (const Natureza& n : m_naturezas) {
        if (IgualSemCaixa(n.codigo, digitos)) {
            *natureza = n.natureza;
            return true;
        }
    }
    // A failed read would list an empty 0400 and empty invoice fields.
    if (!Confere(GetConexoes()->LeNaturezaOperacao(DadosFilial.GetPonteiroFilial(), data, codigo,
                                                   natureza),
                 OperacaoAcesso_LeNaturezaOperacao)) {
        return false;
    }
    // Stored only after a good read. This list is both the cache for later invoices and the source
    // of the 0400 lines, so an entry added here shows up in block 0.
    m_naturezas.push_back(Natureza{digitos, *natureza});
    return true;
}

bool CQHGeradorArquivoCotepe3505::ItemNota(TipoRegistro tipo, const CQHDadosNotaFiscalItem& item,
                                           std::string* linha) {
    CQHDadosProdutoServico produto;
    if (GetConexoes()->LeBufferProdutoServico(item.GetPonteiroProdutoServico(), &produto, 1) < 0) {
        return false;
    }
    // Puts the product on the list for 0200, so the code written in this item's line has its
    // register in block 0.
    m_produtos.insert(item.GetPonteiroProdutoServico());
    CQHDadosUnidadeMedida unidade;
    if (GetConexoes()->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) < 0) {
        return false;
    }
    std::string& l = *linha;
    // Assigning, not appending, drops whatever the caller's string held. The fields up to the
    // discount are common to A200 and C300; each caller then appends its own tax fields and adds
    // the line to its block.
    l = "|" + GetNomeTipoRegistro(tipo) + "|";
    F::Numero(l, item.GetNumeroSequencia(), 0, false, true);
    F::Campo(l, produto.GetCodigoProdutoServicoVelmo());
    // The unit price and quantity are passed with 3 decimals and the amounts with 2, so the
    // 33.3333 of ValorUnitario is cut down further here.
    F::Valor(l, ValorUnitario(item), 3);
    F::Valor(l, item.GetQuantidade(), 3);
    F::Campo(l, unidade.GetCodigo());
    F::Valor(l, item.GetValorTotalLiquido(), 2);
    F::Valor(l, item.GetValorDescontoTotal(), 2);
    // These four fields exist only in C300 and sit between the discount and the taxes, so they
    // must be written before the caller goes on.
    if (tipo == RC300) {
        F::Numero(l, item.GetIndicadorMovimentacao(), 1, false, true);
        F::Campo(l, produto.GetCodigoNCM(), 8, true);
        F::Numero(l, produto.GetCodigoTIPI(), 2, true, true);
        F::Campo(l, produto.GetCodigoExImpostoImportacao());
    }
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_A020() {
    T_Lista<CQHDadosNotaFiscal> notas;
    if (!BuscaNotas(true, &notas)) return false;
    for (int i = 0; i < notas.GetQuantidade(); ++i) {
        const CQHDadosNotaFiscal& nota = notas.GetRef(i);
        CQHDadosCliente cliente;
        if (!Participante(nota.GetPonteiroCliente(), &cliente)) return false;
        // The invoice's own service situation wins. If it is empty, the CFOP of the first item of
        // type 'S' is used: items 'P', 'S' with 5933 and 'S' with 5949 give 5933. The search stops
        // at that first service even when its CFOP is empty, and the nature then stays empty.
        std::string codigo = nota.GetSituacaoServico();
        for (int n = 0; codigo.empty() && n < nota.GetQuantidadeItem(); ++n) {
            if (nota.GetRefItem(n).GetTipoProdutoServico() == 'S') {
                codigo = nota.GetRefItem(n).GetClassificacaoCFOP();
                break;
            }
        }
        CQHDadosNaturezaOperacao natureza;
        if (!GetNaturezaOperacao(codigo, nota.GetDataEmissao(), &natureza)) return false;
        std::string l = "|A020|1|0|";
        F::Campo(l, cliente.GetCodigo());
        l += nota.GetEhNFSe() ? "55|" : "01|";
        // Invoices in any situation other than 'N' are listed too, marked "02".
        l += nota.GetSituacao() == 'N' ? "00|" : "02|";
        F::Campo(l, nota.GetSerieNotaFiscal());
        l += '|';
        F::Numero(l, nota.GetNumeroNotaFiscal(), 0, false, true);
        F::Data(l, nota.GetDataEmissao());
        F::Campo(l, natureza.GetCFPS(), 0, true);
        F::Numero(l, cliente.GetCodigoMunicipioIBGE(), 7, false, true);
        F::Campo(l, natureza.GetClassificacao());
        F::Valor(l, nota.GetValorTotalBruto(), 2);
        l += nota.GetIndicadorPagamento() == 1 ? "1|0,00|" : "0|0,00|";
        F::Valor(l, nota.GetValorDesconto(), 2);
        F::Valor(l, nota.GetValorGeralServicos(), 2);
        F::Valor(l, nota.GetValorGeralProdutos(), 2);
        l += "0,00|";
        F::Valor(l, nota.GetValorDespesasAcessorias(), 2);
        F::Valor(l, nota.GetValorBCISS(), 2);
        F::Valor(l, nota.GetValorISS(), 2);
        F::Valor(l, nota.GetValorBCISSRetido(), 2);
        F::Valor(l, nota.GetValorISSRetido(), 2);
        l += '|';
        // The header line goes in before the items, so each A200 stands under its own A020.
        Adiciona(BA, RA020, std::move(l));
        for (int n = 0; n < nota.GetQuantidadeItem(); ++n) {
            const CQHDadosNotaFiscalItem& item = nota.GetRefItem(n);
            // Items that are not services are passed over without an error; only a service whose
            // line cannot be built ends the block.
            if (item.GetTipoProdutoServico() == 'S' && !MontarRegistro_A200(item)) return false;
        }
    }
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_A200(const CQHDadosNotaFiscalItem& item) {
    std::string l;
    if (!ItemNota(RA200, item, &l)) return false;
    // The line arrives with the common fields filled in, and the ISS fields close it.
    F::Campo(l, item.GetCodigoTributacaoISS());
    F::Valor(l, item.GetValorBaseCalculoISS(), 2);
    F::Valor(l, item.GetAliquotaISS(), 2);
    F::Valor(l, item.GetValorISS(), 2);
    Adiciona(BA, RA200, std::move(l));
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_C020() {
    T_Lista<CQHDadosNotaFiscal> notas;
    if (!BuscaNotas(false, &notas)) return false;
    for (int i = 0; i < notas.GetQuantidade(); ++i) {
        const CQHDadosNotaFiscal& nota = notas.GetRef(i);
        const std::string modelo = nota.GetCodigoModelo();
        // Other models are skipped before the customer and the nature are looked up, so an invoice
        // left out here adds nothing to 0150 or 0400 either.
        if (modelo != "1" && modelo != "4" && modelo != "55") continue;
        CQHDadosCliente cliente;
        if (!Participante(nota.GetPonteiroCliente(), &cliente)) return false;
        // Same rule as in A020, but with the invoice's CFOP first and then that of the first item
        // of type 'P'.
        std::string codigo = nota.GetClassificacaoCFOP();
        for (int n = 0; codigo.empty() && n < nota.GetQuantidadeItem(); ++n) {
            if (nota.GetRefItem(n).GetTipoProdutoServico() == 'P') {
                codigo = nota.GetRefItem(n).GetClassificacaoCFOP();
                break;
            }
        }
        CQHDadosNaturezaOperacao natureza;
        if (!GetNaturezaOperacao(codigo, nota.GetDataEmissao(), &natureza)) return false;
        std::string l = "|C020|1|0|";
        F::Campo(l, cliente.GetCodigo());
        // One-digit models get a leading zero: "1" becomes "01" and "4" becomes "04", while "55"
        // stays as it is.
        F::Campo(l, modelo.size() == 1 ? "0" + modelo : modelo);
        l += nota.GetSituacao() == 'N' ? "00|" : "02|";
        F::Campo(l, nota.GetSerieNotaFiscal());
        F::Numero(l, nota.GetNumeroNotaFiscal(), 0, false, true);
        F::Data(l, nota.GetDataEmissao());
        // An invoice without an exit date, stored as 0, repeats its issue date.
        F::Data(l, nota.GetDataSaida() != 0 ? nota.GetDataSaida() : nota.GetDataEmissao());
        F::Campo(l, natureza.GetClassificacao());
        F::Valor(l, nota.GetValorTotalBruto(), 2);
        l += nota.GetIndicadorPagamento() == 1 ? "1|" : "0|";
        F::Valor(l, nota.GetValorDesconto(), 2);
        F::Valor(l, nota.GetValorGeralProdutos(), 2);
        l += nota.GetIndicadorFrete() == 'D' ? "1|" : "0|";
        F::Valor(l, nota.GetValorFrete(), 2);
        F::Valor(l, nota.GetValorSeguro(), 2);
        F::Valor(l, nota.GetValorDespesasAcessorias(), 2);
        F::Valor(l, nota.GetValorBaseCalculoICMS(), 2);
        F::Valor(l, nota.GetValorICMS(), 2);
        F::Valor(l, nota.GetValorBaseCalculoICMSST(), 2);
        F::Valor(l, nota.GetValorICMSST(), 2);
        F::Valor(l, nota.GetValorIPI(), 2);
        l += '|';
        Adiciona(BC, RC020, std::move(l));
        for (int n = 0; n < nota.GetQuantidadeItem(); ++n) {
            const CQHDadosNotaFiscalItem& item = nota.GetRefItem(n);
            // Only goods items get a C300, directly below their C020.
            if (item.GetTipoProdutoServico() == 'P' && !MontarRegistro_C300(item)) return false;
        }
    }
    return true;
}

bool CQHGeradorArquivoCotepe3505::MontarRegistro_C300(const CQHDadosNotaFiscalItem& item) {
    std::string l;
    if (!ItemNota(RC300, item, &l)) return false;
    // The tax fields follow in a fixed order: situation and CFOP, then ICMS, ICMS by substitution
    // and IPI, each of these with base, rate and amount. The fields have no names in the file, so
    // swapping two calls would put values under the wrong heading without any error.
    F::Campo(l, item.GetSituacaoTributaria(), 3, true);
    F::Campo(l, item.GetClassificacaoCFOP(), 4, true);
    F::Valor(l, item.GetValorBaseCalculoICMS(), 2);
    F::Valor(l, item.GetAliquotaICMS(), 2);
    F::Valor(l, item.GetValorICMS(), 2);
    F::Valor(l, item.GetValorBaseCalculoICMSST(), 2);
    F::Valor(l, item.GetAliquotaICMSST(), 2);
    F::Valor(l, item.GetValorICMSST(), 2);
    F::Campo(l, item.GetCodigoTributacaoIPI(), 2, true);
    F::Valor(l, item.GetValorBaseCalculoIPI(), 2);
    F::Valor(l, item.GetAliquotaIPI(), 2);
    F::Valor(l, item.GetValorIPI(), 2);
    Adiciona(BC, RC300, std::move(l));
    return true;
}
