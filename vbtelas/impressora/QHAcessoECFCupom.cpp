// The fiscal coupon on the printer: opening with the customer's data, items
// and their discounts, closing with payments and footer texts, cancelling.

#include <cstdio>
#include <cstring>

#include "plataforma/Relogio.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHCurrencyEx.h"
#include "vbnucleo/base/TextoFiscal.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosConfiguracoes.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/kit/FormatacaoTelas.h"

namespace {

// A bounded copy into a driver field: at most `largura` characters, as
// fiscal text (a stored name cannot break the printer's lines).
void Copia(char* campo, std::size_t largura, const std::string& bruto) {
    // No terminator is written, so the field must be zeroed beforehand, and a text as long as the
    // field ends without one. The cleaning comes before the cut, so the width counts cleaned
    // characters.
    const std::string texto = CTextoFiscal::Campo(bruto);
    std::memcpy(campo, texto.data(), texto.size() < largura ? texto.size() : largura);
}

// street[, number][ complement][ - city][ - state]; empty without a street.
std::string LinhaEndereco(const std::string& rua, uint32_t numero, const std::string& complemento,
                          const std::string& cidade, const std::string& estado) {
    // Without a street the other parts are dropped too. "Rua A", 10, "Sala 2", "Natal" and "RN"
    // give "Rua A, 10 Sala 2 - Natal - RN".
    if (rua.empty()) return "";
    std::string linha = rua;
    if (numero != 0) linha += ", " + std::to_string(numero);
    if (!complemento.empty()) linha += " " + complemento;
    if (!cidade.empty()) linha += " - " + cidade;
    if (!estado.empty()) linha += " - " + estado;
    return linha;
}

// Strips the punctuation of registration numbers before they are padded or cut, so that the widths
// count digits: "12.345/6-7" becomes "1234567".
std::string SemSeparadores(const std::string& texto) {
    std::string limpo;
    for (char c : texto) {
        if (c != '.' && c != '/' && c != '-') limpo += c;
    }
    return limpo;
}

// Zero-filled on the left to the width and cut to it.
std::string Preenche(std::string texto, std::size_t largura) {
    // The cut drops characters on the right: at width 6, "42" becomes "000042" and "1234567"
    // becomes "123456".
    if (texto.size() < largura) texto.insert(0, largura - texto.size(), '0');
    texto.resize(largura);
    return texto;
}

// Unlike Preenche, a shorter text keeps its length.
std::string Corta(std::string texto, std::size_t largura) {
    if (texto.size() > largura) texto.resize(largura);
    return texto;
}

std::string DataDDMMAAAA(uint32_t data) {
    char t[16];
    // The date comes as yyyymmdd: 20261214 splits into 14, 12 and 2026 and gives "14122026".
    std::snprintf(t, sizeof t, "%02u%02u%04u", data % 100, data / 100 % 100, data / 10000);
    return t;
}

// An amount with two decimals, the comma kept, "." and "-" removed, at most
// 15 characters.
std::string ValorRodape(CURRENCY valor) { return MontaCampoValor(15, false, valor); }

}  // namespace

bool CQHAcessoECF::ExisteCupomFiscalAberto() { return m_conexao->ExisteCupomFiscalAberto(); }

// Builds the driver record shared by opening, closing and cancelling. A registered customer takes
// precedence over data typed into the coupon; with neither, the customer fields stay zero. It
// fails only when the registered customer cannot be read.
bool CQHAcessoECF::SetDadosToRegCupomFiscal(CQHDadosCupom* cupom,
                                            REG_VBDRIVER_CUPOM_FISCAL& registro) {
    // Callers pass the record uninitialised, and Copia adds no terminators, so this clearing is
    // what ends the texts and empties the unused fields.
    std::memset(&registro, 0, sizeof registro);
    if (cupom->GetPonteiroCliente() != 0) {
        CQHDadosCliente cliente;
        if (GetConexoes()->LeBufferCliente(cupom->GetPonteiroCliente(), &cliente) < 0) {
            return SetAviso(206);
        }
        Copia(registro.CpfCnpj, 30, cliente.GetCnpjCpf());
        Copia(registro.Codigo, 11, cliente.GetCodigo());
        Copia(registro.Nome, 30, cliente.GetNome());
        Copia(registro.Endereco, 79,
              LinhaEndereco(cliente.GetEndereco(), cliente.GetNumero(), cliente.GetComplemento(),
                            cliente.GetNomeCidade(), cliente.GetSiglaEstado()));
    } else if (cupom->GetQuantidadeCliente() != 0) {
        // Only the first typed customer is used, and there is no customer code in this case, so
        // Codigo stays empty.
        const CQHDadosCupomDadosCliente& dados = cupom->GetRefCliente(0);
        Copia(registro.CpfCnpj, 30, dados.GetCpfCnpj());
        Copia(registro.Nome, 30, dados.GetNomeCliente());
        Copia(registro.Endereco, 79,
              LinhaEndereco(dados.GetEnderecoCliente(), dados.GetNumero(),
                            dados.GetComplementoCliente(), dados.GetMunicipioCliente(),
                            dados.GetUF()));
    }
    // FinalizaVenda takes a nonzero NumeroPVDAV as the sign that the coupon came from such a
    // document. TipoOrigem is copied outside this condition because origin 64 is used there
    // without that number.
    if (cupom->GetChaveCompostaPVDAV() != 0) {
        registro.NumeroPVDAV = cupom->GetNumeroSequencialPVDAV();
        Copia(registro.InfoEquipamento, 68, cupom->GetInfoEquipamento());
    }
    registro.TipoOrigem = cupom->GetTipoOrigem();
    return true;
}

// All refusals come before the printer is asked to open anything, and aberto stays false through
// them.
bool CQHAcessoECF::AbrirCupomFiscal(CQHDadosCupom* cupom, bool& aberto) {
    aberto = false;
    if (!AplicarConsistenciasUtilizacao(true)) return false;
    // On success abrir says whether the day's opening is still due; a coupon cannot precede it,
    // hence 46.
    bool abrir = true;
    if (!VerificaAberturaDia(abrir, nullptr)) return false;
    if (abrir) return SetAviso(46);
    // An open drawer blocks the coupon, with 195, only where the emitter is configured to open the
    // drawer.
    if (m_emissor.GetAbreGaveta()) {
        bool gavetaAberta = false;
        m_conexao->VerificaEstadoGaveta(gavetaAberta);
        if (gavetaAberta) return SetAviso(195);
    }
    REG_VBDRIVER_STATUS_IMPRESSORA status{};
    if (!m_conexao->VerificaEstadoImpressora(status)) return false;
    if (status.SemPapel) return SetAviso(79);
    REG_VBDRIVER_CUPOM_FISCAL registro;
    if (!SetDadosToRegCupomFiscal(cupom, registro)) return false;
    // A refused opening with a coupon open counts as opened: the sale
    // engine's recovery relies on it.
    if (!m_conexao->AbrirCupom(registro) && !m_conexao->ExisteCupomFiscalAberto()) {
        return SetErroImpressora();
    }
    // Set before the log is written: if the log fails the method returns false, yet aberto tells
    // the caller that a coupon is open on the printer.
    aberto = true;
    return GravaLogOperacao(5);
}

// Tries up to five times, pausing after each failure, because VenderItem depends on this reading
// both before and after the sale. On false the value must not be used.
bool CQHAcessoECF::GetSubTotal(CY& valor) {
    for (int tentativa = 1; tentativa <= 5; ++tentativa) {
        if (m_conexao->SubTotal(valor)) return true;
        Relogio::Atual().Dorme(500);
    }
    return false;
}

// Sells one item and confirms it by the change in the printer's subtotal. m_statusUltimoItem tells
// the caller, after a false, whether the driver had accepted the item.
bool CQHAcessoECF::VenderItem(CQHDadosCupomItem* item) {
    m_statusUltimoItem = false;
    CQHDadosProdutoServico produto;
    if (GetConexoes()->LeBufferProdutoServico(item->GetPonteiroProdutoServicoChave(), &produto, 1) <
        0) {
        return SetAviso(206);
    }
    CQHDadosUnidadeMedida unidade;
    if (GetConexoes()->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) < 0) {
        return SetAviso(220);
    }
    REG_VBDRIVER_CUPOM_FISCAL_ITEM registro{};
    registro.Quantidade = item->GetQuantidade();
    registro.VlrUnitario = item->GetVlrUnitario();
    registro.VlrDesconto = item->GetVlrTotalDesconto();
    registro.Aliquota = item->GetAliquota();
    // Quantity decimals come from the unit of measure and price decimals from the product, so both
    // records must be read first.
    registro.CasasQuantidade = unidade.GetCasasDecimais();
    registro.CasasUnitario = produto.GetCasasDecimaisValorUnitario();
    registro.SituacaoTributaria = item->GetSituacaoTributaria();
    registro.ProducaoPropria = produto.GetIndicadorPPT() == 'P' ? 1 : 0;
    registro.TipoItem = item->GetTipoProdutoServico();
    Copia(registro.Unidade, 3, unidade.GetCodigo());
    Copia(registro.CodigoAliquota, 3, item->GetCodigoAliquota());
    Copia(registro.CodigoProduto, 20, produto.GetCodigoProdutoServicoVelmo());
    // The complement is joined before the copy, so the limit of 150 applies to the whole
    // description and cuts the complement first.
    std::string descricao = produto.GetNomeProdutoServico();
    if (!item->GetComplemento().empty()) descricao += " - " + item->GetComplemento();
    Copia(registro.Descricao, 150, descricao);

    CY antes{}, depois{};
    // The subtotal before the sale is the base of the check below, so it has to be read before the
    // item is sent.
    if (!GetSubTotal(antes)) return SetErroImpressora();
    if (!m_conexao->VenderItem(registro)) return SetErroImpressora();
    // Set before the second subtotal: if that reading fails the method returns false, but the item
    // is already on the coupon.
    m_statusUltimoItem = true;
    if (!GetSubTotal(depois)) return SetErroImpressora();
    // The subtotal grows by the net value, so the discount is added back to get the gross total:
    // 100.00 before, 118.00 after and a discount of 2.00 give 20.00. An accepted item that does
    // not raise the subtotal counts as not sold, with 193.
    if (depois.int64 > antes.int64) {
        item->SetVlrTotalItem(CyDe(depois.int64 + item->GetVlrTotalDesconto().int64 - antes.int64));
        return true;
    }
    m_statusUltimoItem = false;
    GetConexoes()->GetUltimoErro()->Limpar();
    return SetAviso(193);
}

// Only the item number and the discount are filled in; the rest of the record stays zero. The item
// number has to fit in 16 bits.
bool CQHAcessoECF::EfetuaAcrescimoDescontoItem(CQHDadosCupomItem* item) {
    REG_VBDRIVER_ACRESC_DESC_ITEM_CF registro{};
    registro.NumeroItem = static_cast<uint16_t>(item->GetNumeroItem());
    registro.VlrDesconto = item->GetVlrTotalDesconto();
    if (!m_conexao->AcrescimoDescontoItem(registro)) return SetErroImpressora();
    return true;
}

std::string CQHAcessoECF::GetInformacoesMD5(CQHDadosCupom* cupom) {
    std::string texto = "MD-5:" + CQHAcessoRegistry::GetIdentificacaoPAF();
    // The mark, quotes included, needs both the Nota Legal setting and an identified customer,
    // registered or typed. A null coupon is accepted and gives the plain text.
    if (m_mestreFilial.GetConfiguracaoPAF_NotaLegal() == 1 && cupom != nullptr &&
        (cupom->GetPonteiroCliente() != 0 || cupom->GetQuantidadeCliente() != 0)) {
        texto += "\"NL\"";
    }
    return texto;
}

// Each state programme has its own switch and is tested separately, so one coupon can carry the
// lines of several, in this order.
void CQHAcessoECF::AdicionaTextosConveniosEstados(CQHDadosCupom* cupom,
                                                  std::vector<std::string>& linhas) {
    const uint32_t emissao = cupom->GetDataEmissao();
    const std::string coo = Preenche(std::to_string(cupom->GetNumeroCOO()), 6);
    const std::string aPagar = MontaCampoValor(-1, true, cupom->GetVlrTotalAPagar());
    if (m_mestreFilial.GetConfiguracaoPAF_MinasLegal() == 1) {
        linhas.push_back("MINAS LEGAL: " + Preenche(SemSeparadores(m_filial.GetCnpjCpf()), 14) +
                         " " + DataDDMMAAAA(emissao) + " " + Corta(aPagar, 7));
    }
    if (m_mestreFilial.GetConfiguracaoPAF_CupomMania() == 1) {
        linhas.push_back("CUPOM MANIA, CONCORRA A PRÊMIOS");
        // The four fields follow one another with no separator, so their fixed widths are what
        // tells them apart: coupon number 42 on till 1 ends the line with "000042001".
        linhas.push_back(
            "ENVIE SMS P/ 6789: " + Preenche(SemSeparadores(m_filial.GetInscricaoEstadual()), 8) +
            MontaCampoData6(emissao) + coo + Preenche(std::to_string(m_emissor.GetNroCaixa()), 3));
    }
    if (m_mestreFilial.GetConfiguracaoPAF_NotaLegal() == 1) {
        if (m_filial.GetIncProgConcessaoCreditosLei415908()) {
            linhas.push_back("ESTABELECIMENTO INCLUÍDO NO PROGRAMA DE");
            linhas.push_back("CONCESSÃO DE CRÉDITOS - LEI nº 4.159/08");
        }
        int64_t icms = 0, iss = 0;
        // Only items whose situation is exactly 1 count. Type 'P' adds to ICMS and every other
        // type to ISS, in CURRENCY's integer units, so the sums are exact.
        for (int i = 0; i < cupom->GetQuantidadeItem(); ++i) {
            const CQHDadosCupomItem& item = cupom->GetRefItem(i);
            if (item.GetSituacaoItem() != 1) continue;
            (item.GetTipoProdutoServico() == 'P' ? icms : iss) += item.GetVlrAliquota().int64;
        }
        linhas.push_back("<b>NOTA LEGAL</b>: ICMS = " + FormataValorCasas(2, CyDe(icms)) +
                         " ISS = " + FormataValorCasas(2, CyDe(iss)));
    }
    if (m_mestreFilial.GetConfiguracaoPAF_ParaibaLegal() == 1) {
        linhas.push_back("PARAÍBA LEGAL - RECEITA CIDADÃ");
        // Here the fields are separated by blanks, so the registration and the amount are only cut
        // to 9 characters and not padded.
        linhas.push_back(
            "TORPEDO PREMIADO: " + Corta(SemSeparadores(m_filial.GetInscricaoEstadual()), 9) + " " +
            DataDDMMAAAA(emissao) + " " + coo + " " + Corta(aPagar, 9));
    }
}

// Adds up the taxes of the items not cancelled and shows them with their share of the amount to
// pay. The cancelled state is tested as a bit, so it is recognised even when other bits are set.
std::string CQHAcessoECF::LinhaImpostos(const CQHDadosCupom& cupom, const std::string& fonte) {
    CQHCurrencyEx imposto(CyDe(0), 2, ARREDONDAMENTO_NORMAL);
    for (int i = 0; i < cupom.GetQuantidadeItem(); ++i) {
        const CQHDadosCupomItem& item = cupom.GetRefItem(i);
        if (item.GetSituacaoItem() & CQHDadosCupomItem::kSituacaoItemCancelado) continue;
        int64_t parcela = item.GetVlrTotalAproxTributos().int64;
        // An item without an approximate total falls back on the sum of its rate value, COFINS,
        // IPI and PIS.
        if (parcela == 0) {
            parcela = item.GetVlrAliquota().int64 + item.GetVlrCofins().int64 +
                      item.GetVlrIPI().int64 + item.GetVlrPis().int64;
        }
        imposto.m_valor.int64 += parcela;
        // The running sum is normalised after every item, not once at the end; moving this out of
        // the loop can change the cents.
        imposto.Normaliza();
    }
    // tax x 100 / net total in hundredths of a percent, halves away from
    // zero, in exact integers: a double put 0.005 on either side.
    int64_t percentual = 0;
    // A net total of zero or less leaves the percentage at 0 and avoids the division.
    const int64_t liquido = cupom.GetVlrTotalAPagar().int64;
    if (liquido > 0) {
        // Tax 0.01 on 200.00 is 100 and 2000000 here: numerador is 1000000, dobro 4000000,
        // centesimos 1, so 0.01%. The sign is put back after the division because adding half
        // rounds away from zero only on positive values. The 128 bits keep the products from
        // overflowing.
        const __int128 numerador = static_cast<__int128>(imposto.m_valor.int64) * 10000;
        const __int128 dobro = (numerador < 0 ? -numerador : numerador) * 2 + liquido;
        const __int128 centesimos = dobro / (static_cast<__int128>(liquido) * 2);
        percentual = static_cast<int64_t>(numerador < 0 ? -centesimos : centesimos) * 100;
    }
    std::string linha = "Vlr Aprox Tributos R$ " + ValorRodape(imposto.m_valor) + " (" +
                        ValorRodape(CyDe(percentual)) + "%)";
    if (!fonte.empty()) linha += " Fonte: " + fonte;
    return linha;
}

// The tax line is added in any case; the configuration only supplies the source text, and an empty
// one just leaves out "Fonte:".
void CQHAcessoECF::AdicionaImpostos(CQHDadosCupom* cupom, std::vector<std::string>& linhas) {
    CQHDadosConfiguracoes configuracoes;
    GetConexoes()->LeConfiguracoes(&configuracoes);
    linhas.push_back(LinhaImpostos(*cupom, configuracoes.GetFonteVlrAproxTributos()));
}

// The seller's line is optional: no seller, a failed reading or an empty name leaves it out
// without stopping the sale.
void CQHAcessoECF::AdicionaVendedor(CQHDadosCupom* cupom, std::vector<std::string>& linhas) {
    if (cupom->GetPonteiroVendedor() == 0) return;
    CQHDadosVendedor vendedor;
    if (GetConexoes()->LeBufferVendedor(cupom->GetPonteiroVendedor(), &vendedor) < 0) return;
    if (!vendedor.GetNome().empty()) linhas.push_back("Vendedor: " + vendedor.GetNome());
}

std::string CQHAcessoECF::JuntaLinhasRodape(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const auto& bruta : linhas) {
        const std::string linha = CTextoFiscal::Campo(bruta);
        // Breaks each text into rows of exactly 48, padded with blanks: 50 characters give a full
        // row and one with 2 characters and 46 blanks. An empty text gives no row at all.
        for (std::size_t i = 0; i < linha.size(); i += 48) {
            std::string pedaco = linha.substr(i, 48);
            pedaco.resize(48, ' ');
            texto += pedaco + "\r\n";
        }
    }
    return texto;
}

// Closes the coupon in one driver call: payments are gathered and those already on the printer
// skipped, then the footer is assembled, and the log is written last. Any failure before
// FecharCupom leaves the coupon open.
bool CQHAcessoECF::FinalizaVenda(CQHDadosCupom* cupom) {
    REG_VBDRIVER_CUPOM_FISCAL registro;
    if (!SetDadosToRegCupomFiscal(cupom, registro)) return false;
    registro.Acrescimo = cupom->GetVlrAcrescimosCondicaoPagto();
    // The driver takes a single discount, so the one from the payment terms and the special one
    // are added together.
    registro.Desconto =
        CyDe(cupom->GetVlrDescontoCondicaoPgto().int64 + cupom->GetVlrDescontoEspecial().int64);
    registro.Cifrao[0] = registro.Cifrao[1] = '$';

    // Forms without card data first, then those with, each in coupon order.
    std::vector<REG_VBDRIVER_CUPOM_FORMA_PAGTO> semTEF, comTEF;
    for (int p = 0; p < cupom->GetQuantidadePagamento(); ++p) {
        const CQHDadosCupomPagamento& pagamento = cupom->GetRefPagamento(p);
        for (int f = 0; f < pagamento.GetQuantidadeFormaPagamento(); ++f) {
            const CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(f);
            CQHDadosFormaPagto dados;
            if (GetConexoes()->LeFormaPagto(forma.GetPonteiroFormaPagamento(), &dados) < 0) {
                return SetAviso(222);
            }
            REG_VBDRIVER_CUPOM_FORMA_PAGTO entrada{};
            entrada.Valor = forma.GetVlrPago();
            const int parcelas = forma.GetQuantidadeIndiceParcela();
            // A form without instalment entries is sent as one instalment.
            entrada.Parcelas = static_cast<uint32_t>(parcelas > 0 ? parcelas : 1);
            // Forms without a TEF totalizer go under their own description.
            std::string totalizador = dados.GetTotalizadorTEF();
            if (totalizador.empty()) totalizador = dados.GetDescricao();
            Copia(entrada.Totalizador, sizeof entrada.Totalizador, totalizador);
            Copia(entrada.Descricao, 80, dados.GetDescricao());
            (forma.GetQuantidadeDadosTEF() > 0 ? comTEF : semTEF).push_back(entrada);
        }
    }
    // The order must come out the same on every attempt, because the check below recognises
    // registered payments by their running sum.
    semTEF.insert(semTEF.end(), comTEF.begin(), comTEF.end());

    CY pago{};
    if (!m_conexao->GetValorPagoCupomAberto(pago)) return SetErroImpressora();
    std::vector<REG_VBDRIVER_CUPOM_FORMA_PAGTO> enviar;
    int64_t acumulado = 0;
    // Skips what an earlier attempt already registered: with forms of 50, 30 and 20 and 80 paid,
    // the sums 50 and 80 do not exceed 80, so only the 20 is sent.
    for (const auto& entrada : semTEF) {
        acumulado += entrada.Valor.int64;
        if (acumulado > pago.int64) enviar.push_back(entrada);
    }

    std::vector<std::string> linhas;
    // The identification text opens the footer; origin, state programmes, taxes, seller and the
    // coupon's own message follow in that order.
    linhas.push_back(GetInformacoesMD5(cupom));
    if (registro.NumeroPVDAV != 0) {
        const int64_t numero = registro.NumeroPVDAV;
        switch (registro.TipoOrigem) {
            case 2:
                linhas.push_back("PV" + FormataNumero64(10, numero));
                break;
            case 4:
                linhas.push_back("DAV" + FormataNumero64(13, numero));
                break;
            case 16:
                linhas.push_back("DAV-OS" + FormataNumero64(13, numero));
                // The equipment text may fill all 68 characters with no terminator, so its length
                // is bounded here.
                linhas.push_back(
                    std::string(registro.InfoEquipamento, strnlen(registro.InfoEquipamento, 68)));
                break;
            default:
                break;
        }
    } else if (cupom->GetNumeroNotaManual() != 0 && registro.TipoOrigem == 64) {
        // Reached only when no PV or DAV number exists, so a coupon never shows both kinds of
        // origin.
        linhas.push_back("NF" + FormataNumero64(13, cupom->GetNumeroNotaManual()));
    }
    AdicionaTextosConveniosEstados(cupom, linhas);
    AdicionaImpostos(cupom, linhas);
    AdicionaVendedor(cupom, linhas);
    if (!cupom->GetMensagem().empty()) linhas.push_back(cupom->GetMensagem());

    // The list points into enviar and owns nothing, so the vector must stay alive and unchanged
    // until FecharCupom returns.
    REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO lista{static_cast<uint32_t>(enviar.size()), enviar.data()};
    if (!m_conexao->FecharCupom(registro, lista, JuntaLinhasRodape(linhas))) {
        return SetErroImpressora();
    }
    // The coupon is already closed at this point; a false from the log does not mean that it can
    // be closed again.
    return GravaLogOperacao(11);
}

// The driver wants the customer record for the cancellation too, so an unreadable customer stops
// it before the printer is touched. The log is written only after the printer accepts.
bool CQHAcessoECF::CancelarCupomFiscal(CQHDadosCupom* cupom) {
    REG_VBDRIVER_CUPOM_FISCAL registro;
    if (!SetDadosToRegCupomFiscal(cupom, registro)) return false;
    if (!m_conexao->CancelarCupom(registro)) return SetErroImpressora();
    return GravaLogOperacao(7);
}

// Unlike cancelling the coupon, this writes no log entry and leaves the coupon's own item data
// unchanged.
bool CQHAcessoECF::CancelarItemCupomFiscal(unsigned short numeroItem) {
    if (!m_conexao->CancelarItem(numeroItem)) return SetErroImpressora();
    return true;
}

bool CQHAcessoECF::VerificaFormaPagamentoValida(const std::string& nome) {
    // The name is cut to the length the driver reports before an exact comparison: with a length
    // of 16, only the first 16 characters of a longer name count. Case and blanks must match.
    std::string cortado = nome.substr(0, m_conexao->GetTamanhoInformacaoImpressora(1));
    for (const auto& forma : m_formas) {
        if (forma == cortado) return true;
    }
    return false;
}
