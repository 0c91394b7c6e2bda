// Block C's fiscal printers: each printer (C400), its reductions Z (C405
// to C425, C460, C470, C490) and, in Bahia, the items of the period (C495).
#include <cctype>
#include <cstdlib>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbnucleo/sped/LinhaCotepe0908.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe0908.h"

namespace {

// Adds the raw integers, which hold ten-thousandths (15000 is 1.5), so the sum is exact and
// cutting to cents is left to a later step.
void Soma(CURRENCY& total, CURRENCY valor) { total.int64 += valor.int64; }

// Reductions and coupons both build their key here, so a coupon finds its reduction when movement
// day and printer agree. The braces zero whatever the two assignments do not set.
_REG_QH_KEY_PERIODO_POSICAOPS ChavePeriodo(uint32_t dia, uint32_t ecf) {
    _REG_QH_KEY_PERIODO_POSICAOPS k{};
    k.Periodo = dia;
    k.Posicao = ecf;
    return k;
}

// Origins kept out of the printers' registers; the tests see 8 and 128 come out as manual sales,
// in C300 or C350.
bool OrigemForaDoECF(uint8_t origem) { return origem == 8 || origem == 32 || origem == 128; }

// CST, CFOP and rate an item counts under in C470 and its C490: a service is
// taxed by ISS, not by ICMS, so it stands under CST 090, CFOP 5933 and rate
// 0; each C470 has the C490 of its own three.
struct ClasseICMS {
    std::string cst, cfop;
    CURRENCY aliquota;
};

// Called both when the C490 totals are added up and when a C470 is written. A rule changed in just
// one of those places would leave a C470 without its C490, so change it here.
ClasseICMS ClasseDoItem(const CQHDadosCupomItem& item) {
    if (item.GetTipoProdutoServico() == 'S') return {"090", "5933", CURRENCY{}};
    return {item.GetCodigoSituacaoTributaria(), item.GetCodigoCFOP(), item.GetAliquota()};
}

}  // namespace

// Works in two passes. The first reads the coupons once and adds their items to the accumulator of
// their reduction Z and to the totals of the period. The second writes the lines, parent before
// child: printer, reduction, totalisers, coupons or items by profile, analytic totals. The totals
// must be complete before the first line, since C410 precedes the coupons it sums up. A failed
// read returns false at once.
bool CQHGeradorArquivoCotepe0908::CarregarSubBlocoC4() {
    const bool perfilB = Perfil == 'B';
    T_MapaPtr<_REG_QH_KEY_PERIODO_POSICAOPS, CVbNucleoAcumuladorMapaResumo> reducoes;
    // Serves as a set: the value is just a mark, and a printer with many reductions still gets one
    // C400.
    T_Mapa<uint32_t, uint8_t> impressoras;
    // Totals by product across all printers and days, kept apart from the reductions because C495
    // is written once, after them.
    T_Mapa<uint32_t, REG_VBNUCLEO_ACUMULADOR_ITENS> periodo;
    for (int m = 0; m < ListaMapasResumo.GetQuantidade(); ++m) {
        const CQHDadosMapaResumo& mapa = ListaMapasResumo.GetRef(m);
        impressoras.SetAt(mapa.GetPonteiroECF(), 1);
        // The accumulator receives the address of the list's own element, so ListaMapasResumo
        // should stay as it is until the lines are written.
        reducoes.SetAt(ChavePeriodo(mapa.GetDataMovimentacao(), mapa.GetPonteiroECF()),
                       new CVbNucleoAcumuladorMapaResumo(&mapa));
    }

    for (uint32_t i = 0; i < PosicoesCupons.Quantidade; ++i) {
        const CQHDadosCupom* lido = nullptr;
        if (!LeCupom(i, &lido)) return false;
        const CQHDadosCupom& cupom = *lido;
        if (OrigemForaDoECF(cupom.GetTipoOrigem())) continue;
        CVbNucleoAcumuladorMapaResumo* z = nullptr;
        // A coupon whose day and printer have no reduction Z is left out of all totals, those of
        // the period included.
        if (!reducoes.Lookup(
                ChavePeriodo(cupom.GetDataMovimentacao(), cupom.GetPonteiroEmissorECF()), z)) {
            continue;
        }
        // The position is noted before the test for cancellation: a cancelled coupon still needs
        // its C460, though it adds to no total.
        z->m_cupons.Adiciona(static_cast<int32_t>(i));
        if (cupom.GetSituacao() == 2) continue;
        // C410 comes from the coupon's own PIS and COFINS totals, not from a sum over its items.
        z->SomaPisCofins(cupom.GetVlrTotalPis(), cupom.GetVlrTotalCofins());
        for (int n = 0; n < cupom.GetQuantidadeItem(); ++n) {
            const CQHDadosCupomItem& item = cupom.GetRefItem(n);
            if (item.GetSituacaoItem() == 2) continue;
            const bool servico = item.GetTipoProdutoServico() == 'S';
            // Profile B drops services here, before any total, so they are missing from C425, C490
            // and C495 alike.
            if (servico && perfilB) continue;
            const ClasseICMS classe = ClasseDoItem(item);
            const std::string& cst = classe.cst;
            const std::string& cfop = classe.cfop;
            const CURRENCY aliquota = classe.aliquota;
            const auto situacao = static_cast<char>(item.GetSituacaoTributaria());
            // Worked out from the final value and the rate, for example 10,00 at 18% gives 1,80;
            // it is added below just for items with 'T'.
            const CURRENCY icms =
                servico ? CURRENCY{} : IcmsCalculado(item.GetVlrFinalItem(), aliquota);
            CQHDadosProdutoServico produto;
            if (!GetProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto)) return false;

            // A reference to the product's entry in the map: the sums below change the stored
            // totals directly, with no SetAt afterwards.
            REG_VBNUCLEO_ACUMULADOR_ITENS& mes = ItemDoGrupo(periodo, produto);
            Soma(mes.Quantidade, item.GetQuantidade());
            Soma(mes.ValorItem, item.GetVlrFinalItem());
            Soma(mes.ValorDesconto, item.GetVlrDescontoRateio());
            // Apportioned and unit discounts share one field; the two kinds of surcharge do the
            // same below.
            Soma(mes.ValorDesconto, item.GetVlrDescontoUnitario());
            Soma(mes.ValorAcrescimo, item.GetVlrAcrescimoRateio());
            Soma(mes.ValorAcrescimo, item.GetVlrAcrescimoUnitario());
            // The letter sends the final value to at most one of the four fields; an item with
            // another letter counts in ValorItem alone.
            if (situacao == 'F') Soma(mes.ValorICMSST, item.GetVlrFinalItem());
            if (situacao == 'I') Soma(mes.ValorIsento, item.GetVlrFinalItem());
            if (situacao == 'N') Soma(mes.ValorNaoTributado, item.GetVlrFinalItem());
            if (situacao == 'T') {
                Soma(mes.ValorBaseCalculoICMS, item.GetVlrFinalItem());
                Soma(mes.ValorICMS, icms);
            }

            _REG_QH_KEY_REGISTRO_ANALITICOPS chave;
            // The key takes the CST as a number, so "090" goes in as 90; the text with its leading
            // zero is kept in the total by NovoAnalitico.
            CriaChaveAnalitico(aliquota, static_cast<uint32_t>(std::atoi(cst.c_str())), cfop,
                               &chave);
            REG_VBNUCLEO_ACUMULADOR_ANALITICO total{};
            // The first item of a group creates its total with rate, CST and CFOP; later ones add
            // to a copy of what is stored.
            if (!z->m_analiticos.Lookup(chave, total)) total = NovoAnalitico(aliquota, cst, cfop);
            Soma(total.ValorOperacao, item.GetVlrFinalItem());
            // Only 'T' items have a base and ICMS. A service of 5,00 therefore shows 5,00 as
            // operation value and 0,00 in the other two.
            if (situacao == 'T') {
                Soma(total.ValorBaseCalculoICMS, item.GetVlrFinalItem());
                Soma(total.ValorICMS, icms);
            }
            // total is a local copy, so without this store the item would be lost.
            z->m_analiticos.SetAt(chave, total);

            if (perfilB) {
                _REG_QH_KEY_REGISTRO_ANALITICOPS porTotalizador;
                // Must match the key built for the C420 totalisers below: the item's rate and the
                // totaliser type worked out for it. If the two differ, the items get no C425.
                CriaChaveAnalitico(item.GetAliquota(), GetTipoTotalizador(item, produto), "",
                                   &porTotalizador);
                CVbNucleoAcumuladorItensPorTotalizador grupo;
                // The result is not tested: for a new key, grupo stays the empty group just
                // constructed.
                z->m_totalizadores.Lookup(porTotalizador, grupo);
                REG_VBNUCLEO_ACUMULADOR_ITENS& r = ItemDoGrupo(grupo.m_itens, produto);
                Soma(r.Quantidade, item.GetQuantidade());
                Soma(r.ValorItem, item.GetVlrFinalItem());
                Soma(r.ValorPIS, item.GetVlrPis());
                Soma(r.ValorCOFINS, item.GetVlrCofins());
                // r points into the local grupo, so the whole group has to be stored again after
                // each item.
                z->m_totalizadores.SetAt(porTotalizador, grupo);
            }
        }
    }

    POSITION p = impressoras.GetStartPosition();
    while (p != nullptr) {
        uint32_t numero = 0;
        uint8_t marca = 0;
        impressoras.GetNextAssoc(p, numero, marca);
        CQHDadosEmissorECF ecf;
        // Read before C400 is written, so an unreadable printer ends the block without a line for
        // it.
        if (GetConexoes()->LeBufferEmissorECF(numero, &ecf, 255) < 0) return false;
        CarregarCamposC400(&ecf);
        // The map promises no order, so the days of the period are walked one by one to write the
        // reductions by date. Days without a reduction are passed over.
        for (CQHDataEx dia(DataInicial); dia.GetData() <= DataFinal; dia.SomaDias(1)) {
            CVbNucleoAcumuladorMapaResumo* z = nullptr;
            if (!reducoes.Lookup(ChavePeriodo(dia.GetData(), numero), z)) continue;
            CarregarCamposC405(z->m_mapa);
            CarregarCamposC410(z->m_pis.m_valor, z->m_cofins.m_valor);
            T_Lista<CQHDadosMapaResumoTotalizador> totalizadores;
            GetTotalizadoresPernitentes(totalizadores, *z->m_mapa);
            for (int t = 0; t < totalizadores.GetQuantidade(); ++t) {
                const CQHDadosMapaResumoTotalizador& totalizador = totalizadores.GetRef(t);
                // A totaliser at zero gets neither its C420 nor the C425 lines under it.
                if (totalizador.GetValor().int64 <= 0) continue;
                CarregarCamposC420(&totalizador);
                // Profile A stops here for each totaliser, as its items come out coupon by coupon
                // in C470.
                if (!perfilB) continue;
                _REG_QH_KEY_REGISTRO_ANALITICOPS chave;
                CriaChaveAnalitico(totalizador.GetAliquota(), totalizador.GetTipo(), "", &chave);
                CVbNucleoAcumuladorItensPorTotalizador grupo;
                // A totaliser without matching items, such as that of cancellations in the tests,
                // keeps its C420 with nothing below it.
                if (!z->m_totalizadores.Lookup(chave, grupo)) continue;
                POSITION q = grupo.m_itens.GetStartPosition();
                while (q != nullptr) {
                    uint32_t produto = 0;
                    REG_VBNUCLEO_ACUMULADOR_ITENS r{};
                    grupo.m_itens.GetNextAssoc(q, produto, r);
                    if (!CarregarCamposC425(&r)) return false;
                }
            }
            if (!perfilB) {
                for (int c = 0; c < z->m_cupons.GetQuantidade(); ++c) {
                    const CQHDadosCupom* lido = nullptr;
                    // The first pass kept positions, not coupons, so each one is read again here.
                    if (!LeCupom(static_cast<uint32_t>(z->m_cupons.GetRef(c)), &lido) ||
                        !CarregarCamposC460(*lido)) {
                        return false;
                    }
                    const CQHDadosCupom& cupom = *lido;
                    // A cancelled coupon ends with its C460; its items are not written.
                    if (cupom.GetSituacao() == 2) continue;
                    for (int n = 0; n < cupom.GetQuantidadeItem(); ++n) {
                        if (!CarregarCamposC470(cupom.GetRefItem(n))) return false;
                    }
                }
            }
            // Both profiles close the reduction with its analytic totals, after the C470 or C425
            // lines.
            POSITION q = z->m_analiticos.GetStartPosition();
            while (q != nullptr) {
                _REG_QH_KEY_REGISTRO_ANALITICOPS chave;
                REG_VBNUCLEO_ACUMULADOR_ANALITICO total{};
                z->m_analiticos.GetNextAssoc(q, chave, total);
                CarregarCamposC490(&total);
            }
        }
    }

    std::string estado = DadosFilial.GetEstado();
    // Lets "ba" and "BA" count as the same state. The cast to unsigned char is needed because
    // toupper is undefined for negative values.
    for (char& c : estado) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (estado == "BA") {
        p = periodo.GetStartPosition();
        while (p != nullptr) {
            uint32_t produto = 0;
            REG_VBNUCLEO_ACUMULADOR_ITENS r{};
            periodo.GetNextAssoc(p, produto, r);
            if (!CarregarCamposC495(&r)) return false;
        }
    }
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCamposC400(const CQHDadosEmissorECF* ecf) {
    CLinhaCotepe0908 l(L(2001));
    l.Codigo(2001, "C400");
    l.Codigo(2002, "2D");
    l.Texto(2003, ecf->GetModelo());
    l.Texto(2004, ecf->GetNumeroSerial());
    l.Numero(2005, ecf->GetNroCaixa(), false);
    AdicionaLinha(l.Monta(), 2001);
    return true;
}

// Amounts go out with two decimals and the date as day, month, year: 1234500 becomes 123,45 and
// 20261205 becomes 05122026.
bool CQHGeradorArquivoCotepe0908::CarregarCamposC405(const CQHDadosMapaResumo* mapa) {
    CLinhaCotepe0908 l(L(2101));
    l.Codigo(2101, "C405");
    l.Data(2102, mapa->GetDataMovimentacao());
    l.Numero(2103, mapa->GetCRO(), false);
    l.Numero(2104, mapa->GetCRZ(), false);
    l.Numero(2105, mapa->GetCOOCupomFinal(), false);
    l.Valor(2106, mapa->GetTotalizadorGeral(), 2);
    l.Valor(2107, mapa->GetVendaBruta(), 2);
    AdicionaLinha(l.Monta(), 2101);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCamposC410(CURRENCY pis, CURRENCY cofins) {
    CLinhaCotepe0908 l(L(2201));
    l.Codigo(2201, "C410");
    l.Valor(2202, pis, 2);
    l.Valor(2203, cofins, 2);
    AdicionaLinha(l.Monta(), 2201);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCamposC420(
    const CQHDadosMapaResumoTotalizador* totalizador) {
    CLinhaCotepe0908 l(L(2301));
    l.Codigo(2301, "C420");
    l.Texto(2302, GetCodigoTotalizador(*totalizador));
    l.Valor(2303, totalizador->GetValor(), 2);
    // Sequence zero leaves the field empty instead of writing a 0.
    if (totalizador->GetSequencia() != 0) l.Numero(2304, totalizador->GetSequencia(), false);
    l.Texto(2305, totalizador->GetDescricao());
    AdicionaLinha(l.Monta(), 2301);
    return true;
}

// The customer is read even for a cancelled coupon, so a failed read stops the file in both cases.
bool CQHGeradorArquivoCotepe0908::CarregarCamposC460(const CQHDadosCupom& cupom) {
    CQHDadosCliente cliente;
    if (!ClienteDoCupom(cupom.GetPonteiroCliente(), &cliente)) return false;
    const bool cancelado = cupom.GetSituacao() == 2;
    CLinhaCotepe0908 l(L(2501));
    l.Codigo(2501, "C460");
    l.Codigo(2502, "2D");
    l.Numero(2503, cancelado ? 2 : 0, true);
    l.Numero(2504, cupom.GetNumeroCOO(), false);
    // On a cancelled coupon everything after the COO stays empty, as in |C460|2D|02|11|||||||.
    if (!cancelado) {
        l.Data(2505, cupom.GetDataEmissao());
        l.Valor(2506, cupom.GetVlrTotalAPagar(), 2);
        l.Valor(2507, cupom.GetVlrTotalPis(), 2);
        l.Valor(2508, cupom.GetVlrTotalCofins(), 2);
        l.Limpo(2509, cliente.GetCnpjCpf(), false);
        l.Texto(2510, cliente.GetNome());
    }
    AdicionaLinha(l.Monta(), 2501);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCamposC470(const CQHDadosCupomItem& item) {
    // Returns true without a line, so that the caller goes on to the next item.
    if (item.GetSituacaoItem() == 2) return true;
    CQHDadosProdutoServico produto;
    if (!GetProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto)) return false;
    CQHDadosUnidadeMedida unidade;
    if (!GetUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade)) return false;
    CLinhaCotepe0908 l(L(2601));
    l.Codigo(2601, "C470");
    // Goes in front of the code written next: S1001 comes out as SS1001.
    if (produto.GetTipoProdutoServico() == 'S') l.Prefixo(2602, "S");
    l.Texto(2602, produto.GetCodigoProdutoServicoVelmo());
    l.Valor(2603, item.GetQuantidade(), 3);
    // Field 2604 is not set and stays empty between quantity and unit, as in |1,500||UN|.
    l.Texto(2605, unidade.GetCodigo());
    l.Valor(2606, item.GetVlrFinalItem(), 2);
    const ClasseICMS classe = ClasseDoItem(item);
    // Strips the punctuation: a CFOP kept as 5.102 is written 5102.
    l.Limpo(2607, classe.cst, true);
    l.Limpo(2608, classe.cfop, true);
    l.Valor(2609, classe.aliquota, 2);
    // The item's PIS and COFINS values, not their incidence factors.
    l.Valor(2610, item.GetVlrPis(), 2);
    l.Valor(2611, item.GetVlrCofins(), 2);
    AdicionaLinha(l.Monta(), 2601);
    return true;
}
