// Blocks C (its frame), D, E, G, H and 1 of the EFD file.
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbnucleo/sped/LinhaCotepe0908.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe0908.h"

namespace {

// Fills the amounts that have nothing to report, which are written as 0,00 and not left empty.
CURRENCY Zero() { return CURRENCY{}; }

}  // namespace

// The chain stops at the first step that fails. The data search must come first, since the
// sub-blocks work on what it gathers, and C001 and C990 come after them, when it is known what the
// block contains.
bool CQHGeradorArquivoCotepe0908::CarregarBlocoC() {
    if (!BuscarDadosBlocoC() || !CarregarSubBlocoC1() || !CarregarSubBlocoC3_PerfilA() ||
        !CarregarSubBlocoC3_PerfilB() || !CarregarSubBlocoC4()) {
        return false;
    }
    CarregarCamposC001();
    CarregarCamposC990();
    return LimparDadosBlocoC();
}

// Writes just the opening and closing lines, with no registers between them; block G does the
// same.
bool CQHGeradorArquivoCotepe0908::CarregarBlocoD() {
    BuscarDadosBlocoD();
    CarregarCamposD001();
    CarregarCamposD990();
    return LimparDadosBlocoD();
}

bool CQHGeradorArquivoCotepe0908::CarregarBlocoG() {
    BuscarDadosBlocoG();
    CarregarCamposG001();
    CarregarCamposG990();
    return LimparDadosBlocoG();
}

// E110 and E116 read ValorTotalICMS, which the tests show to be the sum of the ICMS in the
// analytic lines of block C, so that block has to be generated before this one.
bool CQHGeradorArquivoCotepe0908::CarregarBlocoE() {
    BuscarDadosBlocoE();
    CarregarCamposE100();
    CarregarCamposE110();
    CarregarCamposE116();
    CarregarCamposE001();
    CarregarCamposE990();
    return LimparDadosBlocoE();
}

bool CQHGeradorArquivoCotepe0908::CarregarCamposE100() {
    CLinhaCotepe0908 l(L(3231));
    l.Codigo(3231, "E100");
    l.Data(3232, DataInicial);
    l.Data(3233, DataFinal);
    AdicionaLinha(l.Monta(), 3231);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCamposE110() {
    CLinhaCotepe0908 l(L(3251));
    l.Codigo(3251, "E110");
    for (uint16_t id = 3252; id <= 3265; ++id) {
        // Three of the fourteen amounts carry the total. As the other eleven are zero, nothing
        // reduces the debits, and the balance and the tax payable equal them.
        const bool total = id == 3252 || id == 3261 || id == 3263;
        l.Valor(id, total ? ValorTotalICMS : Zero(), 2);
    }
    AdicionaLinha(l.Monta(), 3251);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCamposE116() {
    CQHDataEx vencimento(DataFinal);
    vencimento.SetPrimeiroDiaProximoMes();
    // Due on day 10 of the month after the period. For 20261231 the first day of the next month is
    // 20270101; dividing and multiplying by 100 clears the day to 20270100, and adding 10 gives
    // 20270110.
    const uint32_t dia10 = vencimento.GetData() / 100 * 100 + 10;
    char mes[16];
    // The reference month is that of the period, not of the due date: 20261231 gives 122026.
    std::snprintf(mes, sizeof mes, "%02u%04u", DataFinal / 100 % 100, DataFinal / 10000);
    CLinhaCotepe0908 l(L(3281));
    l.Codigo(3281, "E116");
    l.Codigo(3282, "000");
    l.Valor(3283, ValorTotalICMS, 2);
    l.Data(3284, dia10);
    l.Texto(3285, "144910014");
    // Fields 3286 to 3289 are not set and stay empty before the month.
    l.Bruto(3290, mes);
    AdicionaLinha(l.Monta(), 3281);
    return true;
}

// The items are handled first because H005 needs their total. Each value is cut to cents before it
// is added, so H005 equals the sum of the H010 lines as written.
bool CQHGeradorArquivoCotepe0908::CarregarBlocoH() {
    if (!BuscarDadosBlocoH()) return false;
    CQHCurrencyEx total(Zero(), 2, ARREDONDAMENTO_TRUNCA);
    for (int i = 0; i < ListaInventario.GetQuantidade(); ++i) {
        CQHCurrencyEx valor(Zero(), 2, ARREDONDAMENTO_TRUNCA);
        if (!CarregarCamposH010(ListaInventario.GetRef(i), &valor)) return false;
        valor.Normaliza();
        total.m_valor.int64 += valor.m_valor.int64;
        total.Normaliza();
    }
    CarregarCamposH005(total);
    CarregarCamposH001();
    CarregarCamposH990();
    return LimparDadosBlocoH();
}

// Takes the total by value, so normalising it here does not touch the caller's object.
bool CQHGeradorArquivoCotepe0908::CarregarCamposH005(CQHCurrencyEx total) {
    total.Normaliza();
    CLinhaCotepe0908 l(L(3701));
    l.Codigo(3701, "H005");
    l.Data(3702, DataFinal);
    l.Valor(3703, total.m_valor, 2);
    l.Numero(3704, 1, true);
    AdicionaLinha(l.Monta(), 3701);
    return true;
}

// Writes the item's line and hands its value back through valor, cut to cents, for the caller to
// add. A product, unit or needed supplier that cannot be read returns false before any line is
// made.
bool CQHGeradorArquivoCotepe0908::CarregarCamposH010(const CQHDadosInventario& item,
                                                     CQHCurrencyEx* valor) {
    CQHDadosProdutoServico produto;
    if (!GetProdutoServico(item.GetPonteiroProdutoServico(), &produto)) return false;
    CQHDadosUnidadeMedida unidade;
    if (!GetUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade)) return false;
    CQHDadosProdutoServicoInfoFiscal info;
    CQHRotinasAuxiliares::GetInfoFiscalFilial(DadosFilial.GetPonteiroFilial(), &produto, &info);
    CQHDadosCliente fornecedor;
    // The supplier is read just when the ownership indicator and the supplier pointer are both
    // set, so other stock does not depend on a supplier record.
    const bool comFornecedor =
        item.GetIndicadorPropriedade() != 0 && item.GetPonteiroVelmoFornecedor() != 0;
    if (comFornecedor && !GetFornecedor(item.GetPonteiroVelmoFornecedor(), &fornecedor))
        return false;

    CQHCurrencyEx quantidade(item.GetQuantidade(), 4, ARREDONDAMENTO_TRUNCA);
    quantidade.Normaliza();
    CQHCurrencyEx unitario(produto.GetValorUnitario(), 4, ARREDONDAMENTO_TRUNCA);
    unitario.Normaliza();
    CURRENCY produtoValor{};
    // If the multiplication fails, for instance by overflow, the item is still listed, with a
    // value of zero.
    if (VarCyMul(quantidade.m_valor, unitario.m_valor, &produtoValor) < 0) produtoValor = Zero();
    valor->m_valor = produtoValor;
    // Decimals and mode are set here too, so the result does not depend on how the caller prepared
    // the object: 1,5000 x 2,3300 = 3,4950 is cut to 3,49.
    valor->m_decimais = 2;
    valor->m_modo = ARREDONDAMENTO_TRUNCA;
    valor->Normaliza();

    CLinhaCotepe0908 l(L(3801));
    l.Codigo(3801, "H010");
    // Same prefix rule as in C470, so a service has one code in both registers.
    if (produto.GetTipoProdutoServico() == 'S') l.Prefixo(3802, "S");
    l.Texto(3802, produto.GetCodigoProdutoServicoVelmo());
    l.Texto(3803, unidade.GetCodigo());
    l.Valor(3804, item.GetQuantidade(), 3);
    l.Valor(3805, produto.GetValorUnitario(), 6);
    l.Valor(3806, valor->m_valor, 2);
    l.Numero(3807, item.GetIndicadorPropriedade(), false);
    if (comFornecedor) l.Texto(3808, fornecedor.GetCodigo());
    l.Numero(3810, info.GetPonteiroVelmoContaContabilSPED(), false);
    AdicionaLinha(l.Monta(), 3801);
    return true;
}

// Adds up what was paid through each card administrator, then writes 1010, which must know whether
// there was one, and a 1600 line for each.
bool CQHGeradorArquivoCotepe0908::CarregarBloco1() {
    BuscarDadosBloco1();
    T_Mapa<uint32_t, REG_REGISTRO_1600> administradoras;
    for (uint32_t i = 0; i < PosicoesCupons.Quantidade; ++i) {
        const CQHDadosCupom* lido = nullptr;
        if (!LeCupom(i, &lido)) return false;
        const CQHDadosCupom& cupom = *lido;
        const uint8_t situacao = cupom.GetSituacao();
        const uint8_t origem = cupom.GetTipoOrigem();
        // Coupons in any other situation, such as the cancelled 2, or from other origins, such as
        // 32 and 128, do not count.
        if ((situacao != 1 && situacao != 4) || (origem != 1 && origem != 2 && origem != 4 &&
                                                 origem != 8 && origem != 16 && origem != 64)) {
            continue;
        }
        for (int p = 0; p < cupom.GetQuantidadePagamento(); ++p) {
            const CQHDadosCupomPagamento& pagamento = cupom.GetRefPagamento(p);
            for (int f = 0; f < pagamento.GetQuantidadeFormaPagamento(); ++f) {
                const CQHDadosCupomFormaPagamento& uso = pagamento.GetRefFormaPagamento(f);
                CQHDadosFormaPagto forma;
                if (GetConexoes()->LeBufferFormaPagto(uso.GetPonteiroFormaPagamento(), &forma) < 0)
                    return false;
                // A payment form without an administrator has no one to be reported under in 1600.
                if (forma.GetPonteiroAdminSacado() == 0) continue;
                REG_REGISTRO_1600& totais = administradoras[forma.GetPonteiroAdminSacado()];
                // The account type chooses the column, 1 for credit and 2 for debit; an amount of
                // another type is added to neither.
                if (forma.GetTipoContaAdminSacado() == 1) {
                    totais.ValorCredito.int64 += uso.GetVlrPago().int64;
                } else if (forma.GetTipoContaAdminSacado() == 2) {
                    totais.ValorDebito.int64 += uso.GetVlrPago().int64;
                }
            }
        }
    }
    CarregarCampos1010(!administradoras.IsEmpty());
    POSITION p = administradoras.GetStartPosition();
    while (p != nullptr) {
        uint32_t administradora = 0;
        REG_REGISTRO_1600 totais{};
        administradoras.GetNextAssoc(p, administradora, totais);
        if (!CarregarCampos1600(administradora, totais)) return false;
    }
    CarregarCampos1001();
    CarregarCampos1990();
    return LimparDadosBloco1();
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos1010(bool comCartoes) {
    CLinhaCotepe0908 l(L(4101));
    l.Codigo(4101, "1010");
    // Nine yes or no answers, all "N" but for 4108, which turns "S" when at least one
    // administrator was found. It must agree with the presence of 1600 lines.
    for (uint16_t id = 4102; id <= 4110; ++id) l.Bruto(id, id == 4108 && comCartoes ? "S" : "N");
    AdicionaLinha(l.Monta(), 4101);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos1600(uint32_t administradora,
                                                     const REG_REGISTRO_1600& totais) {
    CQHDadosCliente cliente;
    // The administrator is looked up as a customer, whose code goes into the line; a failed read
    // stops the block.
    if (!GetCliente(administradora, &cliente, true)) return false;
    CLinhaCotepe0908 l(L(4171));
    l.Codigo(4171, "1600");
    l.Texto(4172, cliente.GetCodigo());
    l.Valor(4173, totais.ValorCredito, 2);
    l.Valor(4174, totais.ValorDebito, 2);
    AdicionaLinha(l.Monta(), 4171);
    return true;
}
