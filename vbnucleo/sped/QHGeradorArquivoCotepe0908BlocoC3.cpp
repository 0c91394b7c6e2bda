// Block C's manual sales: coupon by coupon in profile A (C350, C370, C390),
// day by day in profile B (C300, C310, C320, C321); and the helpers the ECF
// registers share.
#include <cstdlib>
#include <map>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbnucleo/sped/LinhaCotepe0908.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe0908.h"

namespace {

// Plain integer addition of ten-thousandths; rounding to two decimals is left to the fields when a
// line is written.
void Soma(CURRENCY& total, CURRENCY valor) { total.int64 += valor.int64; }

// Profile A takes the coupons of this origin alone, profile B those of both.
constexpr uint8_t kOrigemTelaRVM = 8;
constexpr uint8_t kOrigemTelaCupom = 128;

}  // namespace

// Reads the coupon at a position of the list through the cursor, whose 0 means success. The caller
// gets a pointer it must not free; the loops here fetch a new one for each coupon and keep none
// afterwards.
bool CQHGeradorArquivoCotepe0908::LeCupom(uint32_t indice, const CQHDadosCupom** cupom) {
    return m_cursorCupons.Le(GetConexoes(), PosicoesCupons.Quantidade, PosicoesCupons.Lista, indice,
                             cupom) == 0;
}

void CQHGeradorArquivoCotepe0908::LiberaPosicoesCupons() {
    // The cursor is emptied before the list of positions it reads by is released.
    m_cursorCupons.Esvazia();
    LiberaLista(&PosicoesCupons);
}

// Gives the product's entry in the group, made on first use, as a reference into the map: the
// caller adds to it directly and needs no SetAt. Unit, lookup pointer and type are copied once,
// since Itens later has just this entry to work from.
REG_VBNUCLEO_ACUMULADOR_ITENS& CQHGeradorArquivoCotepe0908::ItemDoGrupo(
    T_Mapa<uint32_t, REG_VBNUCLEO_ACUMULADOR_ITENS>& grupo, const CQHDadosProdutoServico& p) {
    // Has to be asked before the [] below, which creates the entry; afterwards each product would
    // look known and its unit and pointer would stay unset.
    const bool novo = !grupo.Existe(p.GetPonteiroProdutoServico());
    REG_VBNUCLEO_ACUMULADOR_ITENS& r = grupo[p.GetPonteiroProdutoServico()];
    if (novo) {
        r.PonteiroUnidadeMedida = p.GetPonteiroUnidadeMedida();
        r.PonteiroProdutoServicoChave = p.GetPonteiroProdutoServicoChave();
        r.TipoProdutoServico = static_cast<char>(p.GetTipoProdutoServico());
    }
    return r;
}

// Passes false where C100 passes true for the same lookup. The coupons go through here so that
// they all do it alike.
bool CQHGeradorArquivoCotepe0908::ClienteDoCupom(uint32_t numero, CQHDadosCliente* cliente) {
    return GetCliente(numero, cliente, false);
}

// Goes over the items of a coupon twice. The first pass sums the goods and the analytic totals,
// because C350 shows the sum and has to stand before its C370 lines; the second writes those
// lines, and the C390 totals close the coupon. Another profile returns true with nothing written.
bool CQHGeradorArquivoCotepe0908::CarregarSubBlocoC3_PerfilA() {
    if (Perfil != 'A') return true;
    for (uint32_t i = 0; i < PosicoesCupons.Quantidade; ++i) {
        const CQHDadosCupom* lido = nullptr;
        if (!LeCupom(i, &lido)) return false;
        const CQHDadosCupom& cupom = *lido;
        // A cancelled coupon, situation 2, leaves no trace in this profile, whereas profile B
        // names it in C310.
        if (cupom.GetTipoOrigem() != kOrigemTelaRVM || cupom.GetSituacao() == 2) continue;
        T_Mapa<_REG_QH_KEY_REGISTRO_ANALITICOPS, REG_VBNUCLEO_ACUMULADOR_ANALITICO> analiticos;
        CURRENCY total{};
        for (int n = 0; n < cupom.GetQuantidadeItem(); ++n) {
            const CQHDadosCupomItem& item = cupom.GetRefItem(n);
            if (item.GetSituacaoItem() == 2 || item.GetTipoProdutoServico() != 'P') continue;
            Soma(total, item.GetVlrFinalItem());
            CQHDadosProdutoServico produto;
            if (!GetProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto)) return false;
            const std::string cst = item.GetCodigoSituacaoTributaria();
            _REG_QH_KEY_REGISTRO_ANALITICOPS chave;
            // Coupons are grouped as invoices are, by rate, CST as a number and CFOP, but the CFOP
            // is the item's own and no nature is read.
            CriaChaveAnalitico(item.GetAliquota(), static_cast<uint32_t>(std::atoi(cst.c_str())),
                               item.GetCodigoCFOP(), &chave);
            REG_VBNUCLEO_ACUMULADOR_ANALITICO r{};
            if (!analiticos.Lookup(chave, r))
                r = NovoAnalitico(item.GetAliquota(), cst, item.GetCodigoCFOP());
            Soma(r.ValorOperacao, item.GetVlrFinalItem());
            // An item that is not 'T' counts in the operation's value but brings neither base nor
            // ICMS. The ICMS is the amount stored in the coupon; profile B calculates it instead.
            if (item.GetSituacaoTributaria() == 'T') {
                Soma(r.ValorBaseCalculoICMS, item.GetVlrFinalItem());
                Soma(r.ValorICMS, item.GetVlrAliquota());
            }
            // r is a copy, so without this the sums of the item would be lost.
            analiticos.SetAt(chave, r);
        }
        if (!CarregarCamposC350(cupom, total)) return false;
        for (int n = 0; n < cupom.GetQuantidadeItem(); ++n) {
            const CQHDadosCupomItem& item = cupom.GetRefItem(n);
            // Must stay the same condition as in the first pass, or the sum in C350 would no
            // longer be that of the C370 lines under it.
            if (item.GetSituacaoItem() == 2 || item.GetTipoProdutoServico() != 'P') continue;
            if (!CarregarCamposC370(item)) return false;
        }
        POSITION p = analiticos.GetStartPosition();
        while (p != nullptr) {
            _REG_QH_KEY_REGISTRO_ANALITICOPS chave;
            REG_VBNUCLEO_ACUMULADOR_ANALITICO r{};
            analiticos.GetNextAssoc(p, chave, r);
            CarregarCamposC390(&r);
        }
    }
    return true;
}

// First gathers all coupons by day, then writes, since the first and last number and the sums of a
// day are known only after the last coupon. A read that fails while gathering therefore leaves no
// line of this block. Another profile returns true at once.
bool CQHGeradorArquivoCotepe0908::CarregarSubBlocoC3_PerfilB() {
    if (Perfil != 'B') return true;
    // One entry per day of issue, in date order, however the coupons come.
    std::map<uint32_t, CVbNucleoAcumuladorDiario> dias;
    for (uint32_t i = 0; i < PosicoesCupons.Quantidade; ++i) {
        const CQHDadosCupom* lido = nullptr;
        if (!LeCupom(i, &lido)) return false;
        const CQHDadosCupom& cupom = *lido;
        const uint8_t origem = cupom.GetTipoOrigem();
        if (origem != kOrigemTelaRVM && origem != kOrigemTelaCupom) continue;
        // Builds the day's entry in place on its first coupon and finds it again for the others;
        // novo tells the two apart.
        auto [it, novo] = dias.try_emplace(cupom.GetDataEmissao());
        REG_VBNUCLEO_ACUMULADOR_DIARIO& dia = it->second.m_registro;
        if (novo) {
            dia.DataEmissao = cupom.GetDataEmissao();
            // The highest value there is, so that the first coupon's number is taken as the
            // smallest so far.
            dia.NumeroDocumentoInicial = 0xFFFFFFFFu;
        }
        const uint32_t coo = cupom.GetNumeroCOO();
        // Done before the cancelled ones are set aside, so they widen the range too: numbers 15,
        // 12 and a cancelled 20 give 12 to 20.
        if (coo < dia.NumeroDocumentoInicial) dia.NumeroDocumentoInicial = coo;
        if (coo > dia.NumeroDocumentoFinal) dia.NumeroDocumentoFinal = coo;
        // A cancelled note is named in C310 and counts in no total.
        if (cupom.GetSituacao() == 2) {
            it->second.m_cancelados.Adiciona(coo);
            continue;
        }
        for (int n = 0; n < cupom.GetQuantidadeItem(); ++n) {
            const CQHDadosCupomItem& item = cupom.GetRefItem(n);
            if (item.GetSituacaoItem() == 2 || item.GetTipoProdutoServico() != 'P') continue;
            CQHDadosProdutoServico produto;
            if (!GetProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto)) return false;
            Soma(dia.ValorDocumento, item.GetVlrFinalItem());
            Soma(dia.ValorPIS, item.GetVlrPis());
            Soma(dia.ValorCOFINS, item.GetVlrCofins());
            const std::string cst = item.GetCodigoSituacaoTributaria();
            _REG_QH_KEY_REGISTRO_ANALITICOPS chave;
            CriaChaveAnalitico(item.GetAliquota(), static_cast<uint32_t>(std::atoi(cst.c_str())),
                               item.GetCodigoCFOP(), &chave);
            // This map holds pointers, unlike the one in profile A. Sums and products are changed
            // in the object itself, and SetAt is needed once, when the group is new.
            CVbNucleoAcumuladorAnalitico* analitico = nullptr;
            if (!it->second.m_analiticos.Lookup(chave, analitico)) {
                analitico = new CVbNucleoAcumuladorAnalitico();
                analitico->m_registro =
                    NovoAnalitico(item.GetAliquota(), cst, item.GetCodigoCFOP());
                it->second.m_analiticos.SetAt(chave, analitico);
            }
            // Calculated once per item and added to both the group and the product, so the ICMS of
            // the products adds up to that of their group.
            const CURRENCY icms = IcmsCalculado(item.GetVlrFinalItem(), item.GetAliquota());
            REG_VBNUCLEO_ACUMULADOR_ANALITICO& r = analitico->m_registro;
            // Here the rate decides, not the 'T' of the item: with a rate of zero the value counts
            // in the operation but not in the base.
            if (item.GetAliquota().int64 > 0) Soma(r.ValorBaseCalculoICMS, item.GetVlrFinalItem());
            Soma(r.ValorOperacao, item.GetVlrFinalItem());
            Soma(r.ValorICMS, icms);
            Soma(r.ValorIPI, item.GetVlrTotalIPI());
            REG_VBNUCLEO_ACUMULADOR_ITENS& p = ItemDoGrupo(analitico->m_itens, produto);
            Soma(p.Quantidade, item.GetQuantidade());
            Soma(p.ValorItem, item.GetVlrFinalItem());
            // The product's discount is the item's share of the coupon's discount plus its own
            // unit discount.
            Soma(p.ValorDesconto, item.GetVlrDescontoRateio());
            Soma(p.ValorDesconto, item.GetVlrDescontoUnitario());
            if (item.GetAliquota().int64 > 0) Soma(p.ValorBaseCalculoICMS, item.GetVlrFinalItem());
            Soma(p.ValorICMS, icms);
            Soma(p.ValorPIS, item.GetVlrPis());
            Soma(p.ValorCOFINS, item.GetVlrCofins());
        }
    }
    // The lines are nested by their order alone: the day's C300, its cancelled numbers, then each
    // C320 followed at once by its C321 lines. A day with nothing but cancelled coupons still gets
    // its C300.
    for (auto& [data, dia] : dias) {
        CarregarCamposC300(&dia.m_registro);
        for (int c = 0; c < dia.m_cancelados.GetQuantidade(); ++c)
            CarregarCamposC310(dia.m_cancelados.GetRef(c));
        POSITION p = dia.m_analiticos.GetStartPosition();
        while (p != nullptr) {
            _REG_QH_KEY_REGISTRO_ANALITICOPS chave;
            CVbNucleoAcumuladorAnalitico* analitico = nullptr;
            dia.m_analiticos.GetNextAssoc(p, chave, analitico);
            CarregarCamposC320(&analitico->m_registro);
            POSITION q = analitico->m_itens.GetStartPosition();
            // q walks the products of one group while p keeps the place among the groups, so the
            // two must stay separate.
            while (q != nullptr) {
                uint32_t produto = 0;
                REG_VBNUCLEO_ACUMULADOR_ITENS r{};
                analitico->m_itens.GetNextAssoc(q, produto, r);
                if (!CarregarCamposC321(&r)) return false;
            }
        }
    }
    return true;
}

// The range of numbers includes the cancelled coupons while the three values do not.
bool CQHGeradorArquivoCotepe0908::CarregarCamposC300(const REG_VBNUCLEO_ACUMULADOR_DIARIO* dia) {
    CLinhaCotepe0908 l(L(1601));
    l.Codigo(1601, "C300");
    l.Codigo(1602, "02");
    l.Texto(1603, "U");
    l.Numero(1605, dia->NumeroDocumentoInicial, false);
    l.Numero(1606, dia->NumeroDocumentoFinal, false);
    l.Data(1607, dia->DataEmissao);
    l.Valor(1608, dia->ValorDocumento, 2);
    l.Valor(1609, dia->ValorPIS, 2);
    l.Valor(1610, dia->ValorCOFINS, 2);
    AdicionaLinha(l.Monta(), 1601);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCamposC310(uint32_t coo) {
    CLinhaCotepe0908 l(L(1701));
    l.Codigo(1701, "C310");
    l.Numero(1702, coo, false);
    AdicionaLinha(l.Monta(), 1701);
    return true;
}

// The client is read first, so a failure adds no line. The goods' sum comes from the caller, which
// has already left out cancelled items and services; the payable total is the coupon's own.
bool CQHGeradorArquivoCotepe0908::CarregarCamposC350(const CQHDadosCupom& cupom,
                                                     CURRENCY mercadorias) {
    CQHDadosCliente cliente;
    if (!ClienteDoCupom(cupom.GetPonteiroCliente(), &cliente)) return false;
    // Field 1939 joins three discounts: those of the items, the special one and that of the
    // payment condition. With 1,00, 0,50 and 0,25 it shows 1,75.
    CURRENCY desconto = cupom.GetVlrTotalDescontosItens();
    Soma(desconto, cupom.GetVlrDescontoEspecial());
    Soma(desconto, cupom.GetVlrDescontoCondicaoPgto());
    CLinhaCotepe0908 l(L(1931));
    l.Codigo(1931, "C350");
    l.Texto(1932, "U");
    l.Numero(1934, cupom.GetNumeroCOO(), false);
    l.Data(1935, cupom.GetDataEmissao());
    l.Limpo(1936, cliente.GetCnpjCpf(), false);
    l.Valor(1937, mercadorias, 2);
    l.Valor(1938, cupom.GetVlrTotalAPagar(), 2);
    l.Valor(1939, desconto, 2);
    l.Valor(1940, cupom.GetVlrTotalPis(), 2);
    l.Valor(1941, cupom.GetVlrTotalCofins(), 2);
    AdicionaLinha(l.Monta(), 1931);
    return true;
}

// Product and unit are read before the line is begun. The item keeps its number from the coupon,
// so items left out by the caller show as gaps.
bool CQHGeradorArquivoCotepe0908::CarregarCamposC370(const CQHDadosCupomItem& item) {
    CQHDadosProdutoServico produto;
    if (!GetProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto)) return false;
    CQHDadosUnidadeMedida unidade;
    if (!GetUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade)) return false;
    CLinhaCotepe0908 l(L(1951));
    l.Codigo(1951, "C370");
    l.Numero(1952, item.GetNumeroItem(), false);
    l.Texto(1953, produto.GetCodigoProdutoServicoVelmo());
    l.Valor(1954, item.GetQuantidade(), 3);
    l.Texto(1955, unidade.GetCodigo());
    l.Valor(1956, item.GetVlrFinalItem(), 2);
    l.Valor(1957, item.GetVlrTotalDesconto(), 2);
    AdicionaLinha(l.Monta(), 1951);
    return true;
}

// One writer for the analytic registers whose fields follow the register's number in the same
// order: CST is registro + 1, CFOP + 2, and so on to the ICMS at + 6. A register with another
// layout cannot use it. C190 has its own method because its CST is written differently and it has
// more fields.
bool CQHGeradorArquivoCotepe0908::Analitico(uint16_t registro,
                                            const REG_VBNUCLEO_ACUMULADOR_ANALITICO* total) {
    CLinhaCotepe0908 l(L(registro));
    l.Codigo(registro, GetNomeRegistro(registro));
    l.Limpo(registro + 1, total->CodigoSituacaoTributaria, true);
    l.Limpo(registro + 2, total->CodigoCFOP, true);
    l.Valor(registro + 3, total->Aliquota, 2);
    l.Valor(registro + 4, total->ValorOperacao, 2);
    l.Valor(registro + 5, total->ValorBaseCalculoICMS, 2);
    l.Valor(registro + 6, total->ValorICMS, 2);
    // Of the registers written here, 1801 alone has a field for the base reduction, its seventh.
    if (registro == 1801) l.Valor(registro + 7, total->ValorReducaoBaseCalculoICMS, 2);
    // Adds to the settlement the ICMS at the two decimals written, as C190 does. A total passed
    // twice would count twice.
    Soma(ValorTotalICMS, CLinhaCotepe0908::ValorEscrito(total->ValorICMS, 2));
    AdicionaLinha(l.Monta(), registro);
    return true;
}

// Writes the product line for three registers from the same accumulator. The product is found by
// the lookup pointer that ItemDoGrupo stored, not by the key of the group, and a failed read of
// product or unit returns false with no line added.
bool CQHGeradorArquivoCotepe0908::Itens(uint16_t registro,
                                        const REG_VBNUCLEO_ACUMULADOR_ITENS* itens) {
    CQHDadosProdutoServico produto;
    if (!GetProdutoServico(itens->PonteiroProdutoServicoChave, &produto)) return false;
    CQHDadosUnidadeMedida unidade;
    if (!GetUnidadeMedida(itens->PonteiroUnidadeMedida, &unidade)) return false;
    const bool mensal = registro == 2801;
    // Field ids by register: C321 from 1901, C425 from 2401, C495 from 2801.
    struct Ids {
        uint16_t item, qtd, unid, valor, desc, bc, icms, pis, cofins;
    };
    // A zero marks a field the register does not have and is tested before each use: C425 has no
    // discount, base or ICMS, C495 no PIS or COFINS. Any number other than 1901 and 2401 falls to
    // the last set, so a further register needs its own case before it.
    const Ids ids = registro == 1901   ? Ids{1902, 1903, 1904, 1905, 1906, 1907, 1908, 1909, 1910}
                    : registro == 2401 ? Ids{2402, 2403, 2404, 2405, 0, 0, 0, 2406, 2407}
                                       : Ids{2803, 2804, 2806, 2807, 2808, 2811, 2812, 0, 0};
    CLinhaCotepe0908 l(L(registro));
    l.Codigo(registro, GetNomeRegistro(registro));
    if (produto.GetTipoProdutoServico() == 'S') l.Prefixo(ids.item, "S");
    l.Texto(ids.item, produto.GetCodigoProdutoServicoVelmo());
    l.Valor(ids.qtd, itens->Quantidade, 3);
    l.Texto(ids.unid, unidade.GetCodigo());
    l.Valor(ids.valor, itens->ValorItem, 2);
    if (ids.desc != 0) l.Valor(ids.desc, itens->ValorDesconto, 2);
    if (ids.bc != 0) l.Valor(ids.bc, itens->ValorBaseCalculoICMS, 2);
    if (ids.icms != 0) l.Valor(ids.icms, itens->ValorICMS, 2);
    if (ids.pis != 0) l.Valor(ids.pis, itens->ValorPIS, 2);
    if (ids.cofins != 0) l.Valor(ids.cofins, itens->ValorCOFINS, 2);
    // The fields of C495 that the other two lack; their ids lie between and after those in the
    // table.
    if (mensal) {
        CQHDadosProdutoServicoICMS icms;
        // A product without ICMS entries skips the lookup, and field 2802 then has the rate of a
        // newly made record.
        if (produto.GetQuantidadeICMS() > 0) {
            CQHRotinasAuxiliares::GetAliquotaICMS(DadosFilial.GetPonteiroFilial(),
                                                  DadosFilial.GetEstado(), &produto, &icms);
        }
        // The rate is the product's for the branch and its state, not one taken from the items
        // sold.
        l.Valor(2802, icms.GetAliquotaICMS(), 2);
        l.Valor(2809, itens->ValorCancelado, 2);
        l.Valor(2810, itens->ValorAcrescimo, 2);
        l.Valor(2813, itens->ValorIsento, 2);
        l.Valor(2814, itens->ValorNaoTributado, 2);
        l.Valor(2815, itens->ValorICMSST, 2);
    }
    AdicionaLinha(l.Monta(), registro);
    return true;
}
