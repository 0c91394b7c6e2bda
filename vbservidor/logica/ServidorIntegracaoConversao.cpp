/*
 * Flattens coupons and summary maps into packed ERP records, a tree of structs linked by heap
 * arrays and text blocks, and frees such trees again. A map converts its totals and counters, then
 * searches for its coupons and converts them too; a coupon descends into items and lots, payments,
 * instalments and forms, and customers. The record overloads of DadosToReg zero their target, copy
 * plain values, look up ERP codes through GetConexoes() and pass child lists to ConverteLista,
 * which calls back into the overload for the element type. A negative result stops the descent at
 * once and leaves a partly filled tree. The caller therefore has to run Libera on the top record
 * after a failure as well as after use.
 */
#include "vbservidor/logica/ServidorIntegracao.h"

// ERP-side coupons and summary maps built from the local records: values
// copied, local positions of master records turned into ERP codes through
// the cached facade, dates into ERP day numbers.

#include <algorithm>
#include <cstring>
#include <new>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

namespace {

// Bits of the coupon origins that reach the ERP inside their summary map.
constexpr uint8_t kOrigensDoMapa = 0x57;
// The ERP's references keep the position in 20 bits above a 12-bit month.
constexpr uint64_t kMaiorPosicaoReferencia = 0xFFFFF;

// Fills a fixed-width field with at most N bytes. A text of N or more characters is cut to N and
// leaves no terminating zero, so a reader has to be bound by the field width. A shorter text
// leaves the rest of the field untouched, which is why the records are zeroed before this is
// called: "12" in a 4-byte field then reads as '1', '2', 0, 0.
template <std::size_t N>
void CopiaTexto(char (&destino)[N], const std::string& texto) {
    std::memcpy(destino, texto.data(), std::min(texto.size(), N));
}

// The records' pointer and size members sit at unaligned offsets of packed
// records: they are written as bytes, never through a typed store.
template <class T>
void Poe(T* campo, T valor) {
    std::memcpy(campo, &valor, sizeof valor);
}

// A zeroed array of n records, or null for n 0; false when it cannot be had.
template <class T>
bool AlocaArray(std::size_t n, T** array, T** alocado) {
    *alocado = n == 0 ? nullptr : new (std::nothrow) T[n]();
    // The pointer goes into the record before any element is converted, so a later failure still
    // leaves the array reachable for Libera. The second output gives the caller an aligned copy to
    // work with.
    Poe(array, *alocado);
    // A null pointer counts as an error only when elements were asked for; an empty list is a
    // success with a null array.
    return n == 0 || *alocado != nullptr;
}

// Converts every element of a list into a zeroed array, stopping at the
// first failure (what was converted stays for the caller to free).
template <class T, class Lista, class Converte>
long ConverteLista(const Lista& lista, T** array, Converte converte) {
    // The array is sized from the list itself, while the callers fill the record's count from a
    // separate getter. The two must agree, because Libera walks the array by the record's count.
    const int n = lista.GetQuantidade();
    T* elementos = nullptr;
    if (!AlocaArray(static_cast<std::size_t>(n), array, &elementos)) return E_OUTOFMEMORY;
    for (int i = 0; i < n; ++i) {
        // Elements after the failing one are still all zero, so their pointers are null and Libera
        // can walk the whole array without knowing where the conversion stopped. Only negative
        // results stop the loop.
        if (const long r = converte(lista.GetRef(i), &elementos[i]); r < 0) return r;
    }
    return 0;
}

// HHMMSS as minutes after midnight.
uint32_t Minutos(uint32_t hora) { return hora / 10000 * 60 + hora / 100 % 100; }

}  // namespace

// Copies a text into a new block and reports its size with the terminating zero included: "ABC"
// gives size 4, while an empty text gives size 0 and a null pointer, not a 1-byte block. The block
// comes from new[], and Libera releases it with delete[].
long CServidorIntegracao::DadosToReg(const std::string& texto, uint32_t* tamanho, char** dados) {
    // The template argument is spelled out because the literal 0 would be deduced as int and clash
    // with the uint32_t pointer; the same holds for nullptr below. Clearing both outputs first
    // means a failed allocation leaves size 0 and a null pointer.
    Poe<uint32_t>(tamanho, 0);
    Poe<char*>(dados, nullptr);
    if (texto.empty()) return 0;
    char* bloco = new (std::nothrow) char[texto.size() + 1];
    if (bloco == nullptr) return E_OUTOFMEMORY;
    // Copying by size rather than up to the first zero keeps any zero bytes inside the text; the
    // extra byte is the terminator supplied by c_str().
    std::memcpy(bloco, texto.c_str(), texto.size() + 1);
    Poe(tamanho, static_cast<uint32_t>(texto.size() + 1));
    Poe(dados, bloco);
    return 0;
}

// Builds the complete record of one coupon, children included. The target must not own memory from
// an earlier conversion, since its pointers are overwritten without being freed. After any
// negative result the record may hold part of the tree and has to go through Libera.
long CServidorIntegracao::DadosToReg(const CQHDadosCupom& cupom, REG_VQ_CUPOM_V03* reg) {
    // This has to come before anything that can fail: with all pointers null, Libera works on the
    // record whichever step returns early, and a code that is never looked up reads as zero.
    std::memset(reg, 0, sizeof *reg);
    // The int64 member of CY is the amount in ten-thousandths, so 12.34 travels as 123400 with no
    // rounding. The other amounts in these records are passed the same way.
    reg->VlrDescontoEspecial = cupom.GetVlrDescontoEspecial().int64;
    // The position in this list is the index in reg->Valores, from the payment-term discount at 0
    // to the total received at 6. Swapping two entries still compiles but delivers the amounts
    // under the wrong index.
    const CY valores[7] = {cupom.GetVlrDescontoCondicaoPgto(),   cupom.GetVlrAcrescimosCondicaoPagto(),
                           cupom.GetVlrTotalDescontosItens(),    cupom.GetVlrTotalAcrescimosItens(),
                           cupom.GetVlrTotalItens(),             cupom.GetVlrTotalAPagar(),
                           cupom.GetVlrTotalRecebido()};
    for (int i = 0; i < 7; ++i) reg->Valores[i] = valores[i].int64;
    reg->ChaveCompostaCupomFiscal = cupom.GetChaveCompostaCupomFiscal();
    reg->ChaveCompostaIntegracao = cupom.GetChaveCompostaIntegracao();
    reg->Posicao = cupom.GetPosicao();
    reg->NumeroCOO = cupom.GetNumeroCOO();
    reg->NumeroCCF = cupom.GetNumeroCCF();
    reg->NumeroGNF = cupom.GetNumeroGNF();
    // DiaVelmo writes the day number through its second argument and reports failure by a negative
    // result. A date it rejects ends the conversion of the whole coupon.
    if (const long r = DiaVelmo(cupom.GetDataPosicao(), &reg->DataPosicao); r < 0) return r;
    if (const long r = DiaVelmo(cupom.GetDataMovimentacao(), &reg->DataMovimentacao); r < 0) {
        return r;
    }
    if (const long r = DiaVelmo(cupom.GetDataEmissao(), &reg->DataEmissao); r < 0) return r;
    // The seconds are dropped: 143025 gives 14 * 60 = 840 from the hours plus 1430 % 100 = 30, so
    // 870.
    reg->MinutoEmissao = Minutos(cupom.GetHoraEmissao());
    reg->TipoOrigem = cupom.GetTipoOrigem();
    const uint8_t situacao = cupom.GetSituacao();
    // Only the two listed situations count as valid; any other value, including one added later,
    // reaches the ERP as cancelled.
    reg->Cancelado = (situacao == CQHDadosCupom::kSituacaoEmitido ||
                      situacao == CQHDadosCupom::kSituacaoNotaFiscal)
                         ? 0
                         : 1;

    // 1. The reference of the coupon's pre-sale/DAV.
    const uint64_t chavePVDAV = cupom.GetChaveCompostaPVDAV();
    // A zero key means the coupon has no pre-sale/DAV, and the reference stays zero.
    if (chavePVDAV != 0) {
        const uint64_t posicao = CQHChaveComposta::GetPosicao(chavePVDAV);
        uint64_t periodo = CQHChaveComposta::GetPeriodo(chavePVDAV);
        // A daily key carries the day in its last two digits, while MesVelmo is given a year and
        // month: 20240315 becomes 202403. Other key types are passed on undivided.
        if (CQHChaveComposta::GetTipo(chavePVDAV) == TipoChaveDiaria) periodo /= 100;
        uint16_t mes = 0;
        // A larger position would lose its top bits in the 32-bit reference and point to another
        // document. The limit 1048575 shifted by 12 gives 0xFFFFF000, which just fits.
        if (posicao > kMaiorPosicaoReferencia) return E_INVALIDARG;
        if (const long r = MesVelmo(static_cast<uint32_t>(periodo), &mes); r < 0) return r;
        // Position 5 with month number 300 gives 5 * 4096 = 20480, plus 300 = 20780.
        reg->ReferenciaPVDAV = static_cast<uint32_t>(posicao << 12) | mes;
    }

    // 2. and 3. ERP codes of the master records.
    CQHBufferDados* dados = GetConexoes();
    // The printer takes precedence: its record supplies both the ECF code and the branch code, and
    // the coupon's own branch is then not consulted. The coupon's branch is looked up only when
    // there is no printer, and with neither of them both codes stay zero.
    if (cupom.GetPonteiroEmissorECF() != 0) {
        CQHDadosEmissorECF ecf;
        if (const long r = dados->LeBufferEmissorECF(cupom.GetPonteiroEmissorECF(), &ecf, 0xFF);
            r < 0) {
            return r;
        }
        reg->PonteiroVelmoECF = ecf.GetPonteiroVelmoECF();
        reg->PonteiroVelmoFilial = static_cast<uint16_t>(ecf.GetPonteiroVelmoFilial());
    } else if (cupom.GetPonteiroFilial() != 0) {
        CQHDadosFilial filial;
        if (const long r = dados->LeBufferFilial(cupom.GetPonteiroFilial(), &filial); r < 0) {
            return r;
        }
        reg->PonteiroVelmoFilial = static_cast<uint16_t>(filial.GetPonteiroVelmoFilial());
    }
    // Here and in the lookups below, position 0 means there is no such record and leaves the ERP
    // code at zero. A position that is set but cannot be read is an error, so the coupon is not
    // delivered with a missing code.
    if (cupom.GetPonteiroCliente() != 0) {
        CQHDadosCliente cliente;
        if (const long r = dados->LeBufferCliente(cupom.GetPonteiroCliente(), &cliente); r < 0) {
            return r;
        }
        reg->PonteiroVelmoCliente = cliente.GetPonteiroVelmoCliente();
    }
    if (cupom.GetPonteiroVendedor() != 0) {
        CQHDadosVendedor vendedor;
        if (const long r = dados->LeBufferVendedor(cupom.GetPonteiroVendedor(), &vendedor);
            r < 0) {
            return r;
        }
        reg->PonteiroVelmoVendedor = vendedor.GetPonteiroVelmoVendedor();
    }
    // Products and services may use different price tables, so each position is looked up
    // separately, though both are read from the same kind of record.
    if (cupom.GetPonteiroTabelaPrecoProduto() != 0) {
        CQHDadosTabelaPreco tabela;
        if (const long r =
                dados->LeBufferTabelaPreco(cupom.GetPonteiroTabelaPrecoProduto(), &tabela, 1);
            r < 0) {
            return r;
        }
        reg->PonteiroVelmoTabelaPrecoProduto = tabela.GetPonteiroVelmoTabelaPreco();
    }
    if (cupom.GetPonteiroTabelaPrecoServico() != 0) {
        CQHDadosTabelaPreco tabela;
        if (const long r =
                dados->LeBufferTabelaPreco(cupom.GetPonteiroTabelaPrecoServico(), &tabela, 1);
            r < 0) {
            return r;
        }
        reg->PonteiroVelmoTabelaPrecoServico = tabela.GetPonteiroVelmoTabelaPreco();
    }

    // 4. Texts.
    if (const long r = DadosToReg(cupom.GetMensagem(), &reg->TamanhoMensagem, &reg->Mensagem);
        r < 0) {
        return r;
    }
    if (const long r =
            DadosToReg(cupom.GetMD5_Emissor(), &reg->TamanhoMD5Emissor, &reg->MD5Emissor);
        r < 0) {
        return r;
    }

    // 5. Children.
    auto& c = const_cast<CQHDadosCupom&>(cupom);
    // A generic lambda lets one converter serve all three child lists: the element type and the
    // destination type together select the DadosToReg overload when ConverteLista is instantiated.
    const auto converte = [this](const auto& dado, auto* destino) {
        return DadosToReg(dado, destino);
    };
    // The count is stored before the conversion so that Libera can reach the items already built
    // if one of them fails. If the array itself cannot be allocated, the count stays set beside a
    // null pointer, which is why Libera tests the pointer before looping.
    reg->QuantidadeItens = static_cast<uint32_t>(cupom.GetQuantidadeItem());
    if (const long r = ConverteLista(*c.GetPtrListaItem(), &reg->Itens,
                                     converte);
        r < 0) {
        return r;
    }
    reg->QuantidadePagamentos = static_cast<uint32_t>(cupom.GetQuantidadePagamento());
    if (const long r = ConverteLista(*c.GetPtrListaPagamento(),
                                     &reg->Pagamentos, converte);
        r < 0) {
        return r;
    }
    reg->QuantidadeClientes = static_cast<uint8_t>(cupom.GetQuantidadeCliente());
    if (const long r = ConverteLista(*c.GetPtrListaCliente(),
                                     &reg->Clientes, converte);
        r < 0) {
        return r;
    }

    // 6. Who generated the pre-sale/DAV.
    if (chavePVDAV != 0) {
        T_Lista<CQHDadosPVDAV> lista;
        // Asks for the single key held in chavePVDAV. A failed read still returns an error
        // although all children are already converted, so Libera then has a full tree to release.
        if (const long r = dados->LePonteirosPVDAV(1, &chavePVDAV, &lista, 1); r < 0) return r;
        // Finding no record for the key is not an error; the reference and module of the generator
        // just stay zero.
        if (lista.GetQuantidade() > 0) {
            const CQHDadosPVDAV& pvdav = lista.GetRef(0);
            // This position is also shifted by 12 bits below, so the same 20-bit limit applies as
            // for the pre-sale reference.
            if (pvdav.GetPonteiroQuemGerou() > kMaiorPosicaoReferencia) return E_INVALIDARG;
            reg->ReferenciaQuemGerou =
                (pvdav.GetPonteiroQuemGerou() << 12) | (pvdav.GetMesAnoQuemGerou() & 0xFFFF);
            reg->ModuloQuemGerou = pvdav.GetModuloQuemGerou();
        }
    }
    return 0;
}

// Converts one sold item and its lots. It works on an element of the array ConverteLista
// allocated, so on failure it frees nothing itself: the block and array it has stored are released
// from the coupon's root.
long CServidorIntegracao::DadosToReg(const CQHDadosCupomItem& item, REG_VQ_CUPOM_ITEM_V03* reg) {
    std::memset(reg, 0, sizeof *reg);
    // The order fixes the indexes of reg->Valores, from the quantity at 0 to the final item value
    // at 11. The quantity is a CY too, so 1.5 units travel as 15000.
    const CY valores[12] = {item.GetQuantidade(),        item.GetVlrUnitario(),
                            item.GetVlrUnitarioIPI(),    item.GetVlrDescontoUnitario(),
                            item.GetVlrAcrescimoUnitario(), item.GetVlrTotalItem(),
                            item.GetVlrTotalIPI(),       item.GetVlrTotalDesconto(),
                            item.GetVlrTotalAcrescimo(), item.GetVlrDescontoRateio(),
                            item.GetVlrAcrescimoRateio(), item.GetVlrFinalItem()};
    for (int i = 0; i < 12; ++i) reg->Valores[i] = valores[i].int64;
    // A second fixed order, for reg->Impostos: rate and amounts at 0 to 4, incidence factors at 5
    // to 8, with the deferred ones last.
    const CY impostos[9] = {item.GetAliquota(),
                            item.GetVlrAliquota(),
                            item.GetVlrIPI(),
                            item.GetVlrPis(),
                            item.GetVlrCofins(),
                            item.GetFatorIncidenciaPis(),
                            item.GetFatorIncidenciaCofins(),
                            item.GetFatorIncidenciaDiferidaPis(),
                            item.GetFatorIncidenciaDiferidaCofins()};
    for (int i = 0; i < 9; ++i) reg->Impostos[i] = impostos[i].int64;
    reg->NumeroItem = item.GetNumeroItem();
    reg->PonteiroVelmoNaturezaReceita = item.GetPonteiroVelmoNaturezaReceita();
    reg->PonteiroVelmoContaContabilSPED = item.GetPonteiroVelmoContaContabilSPED();
    reg->CodigoTipoItem = item.GetCodigoTipoItem();
    reg->PonteiroVelmoCFOP = item.GetPonteiroVelmoCFOP();
    reg->CstPis = item.GetCstPis();
    reg->CstDiferidaPis = item.GetCstDiferidaPis();
    reg->CstCofins = item.GetCstCofins();
    reg->CstDiferidaCofins = item.GetCstDiferidaCofins();
    // These codes go into fixed-width fields inside the record, unlike the item's complement,
    // which gets a heap block of its own.
    CopiaTexto(reg->CodigoAliquota, item.GetCodigoAliquota());
    CopiaTexto(reg->CodigoSituacaoTributaria, item.GetCodigoSituacaoTributaria());
    CopiaTexto(reg->CodigoCSOSN, item.GetCodigoCSOSN());
    CopiaTexto(reg->CodigoTributacaoSaidaIPI, item.GetCodigoTributacaoSaidaIPI());
    CopiaTexto(reg->CodigoCFOP, item.GetCodigoCFOP());
    reg->TipoAliquota = item.GetTipoAliquota();
    // The test is against one value: situation 1 gives 0, and any other situation marks the item
    // as cancelled.
    reg->Cancelado = item.GetSituacaoItem() == 1 ? 0 : 1;
    reg->TipoProdutoServico = item.GetTipoProdutoServico();
    reg->CasasDecimaisValorUnitario = item.GetCasasDecimaisValorUnitario();
    reg->IndicadorIAT = item.GetIndicadorIAT();
    reg->SituacaoTributaria = item.GetSituacaoTributaria();
    reg->PonteiroVelmoSituacaoTributaria = item.GetPonteiroVelmoSituacaoTributaria();
    reg->PonteiroVelmoCSOSN = item.GetPonteiroVelmoCSOSN();
    // One read of the product supplies its ERP code and the three grid codes. Without a product
    // key, all four stay zero.
    if (item.GetPonteiroProdutoServicoChave() != 0) {
        CQHDadosProdutoServico produto;
        if (const long r =
                GetConexoes()->LeProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto, 1);
            r < 0) {
            return r;
        }
        reg->PonteiroVelmoProdutoServico = produto.GetPonteiroVelmoProdutoServico();
        reg->PonteiroVelmoItemGrade[0] = produto.GetPonteiroVelmoItemGrade1();
        reg->PonteiroVelmoItemGrade[1] = produto.GetPonteiroVelmoItemGrade2();
        reg->PonteiroVelmoItemGrade[2] = produto.GetPonteiroVelmoItemGrade3();
    }
    if (const long r =
            DadosToReg(item.GetComplemento(), &reg->TamanhoComplemento, &reg->Complemento);
        r < 0) {
        return r;
    }
    reg->QuantidadeLotes = static_cast<uint8_t>(item.GetQuantidadeLote());
    // The lots are the last step, so their result is the result of the item. Libera finds them
    // through Lotes and needs no count for them, because lots own no further memory.
    return ConverteLista(*const_cast<CQHDadosCupomItem&>(item).GetPtrListaLote(), &reg->Lotes,
                         [this](const auto& d, auto* r) { return DadosToReg(d, r); });
}

// A flat copy that cannot fail; it returns a result only to fit ConverteLista. The local position,
// lot and volume pointers are passed on as stored, with no lookup through the cache.
long CServidorIntegracao::DadosToReg(const CQHDadosCupomItemLote& lote,
                                     REG_VQ_CUPOM_ITEM_LOTE_V03* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->PIUnitario = lote.GetPIUnitario().int64;
    reg->PonteiroVelmoControleFCI = lote.GetPonteiroVelmoControleFCI();
    reg->PonteiroLocalArmazenagem = lote.GetPonteiroLocalArmazenagem();
    reg->PonteiroLoteES = lote.GetPonteiroLoteES();
    reg->PonteiroVolumeES = lote.GetPonteiroVolumeES();
    reg->PonteiroForLote = lote.GetPonteiroForLote();
    reg->TipoProducao = lote.GetTipoProducao();
    reg->ConteudoImportado = lote.GetConteudoImportado();
    return 0;
}

// Converts one payment with two separate child arrays, instalments and payment forms. The forms
// lead one level deeper, to instalment indexes, TEF data and cheques.
long CServidorIntegracao::DadosToReg(const CQHDadosCupomPagamento& pagamento,
                                     REG_VQ_CUPOM_PAGAMENTO_V03* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->VlrDescontoCondPagamento = pagamento.GetVlrDescontoCondPagamento().int64;
    reg->VlrAcrescimoCondPagamento = pagamento.GetVlrAcrescimoCondPagamento().int64;
    if (pagamento.GetPonteiroCondicaoPagamento() != 0) {
        CQHDadosCondicaoPagto condicao;
        if (const long r = GetConexoes()->LeBufferCondicaoPagto(
                pagamento.GetPonteiroCondicaoPagamento(), &condicao, 1);
            r < 0) {
            return r;
        }
        reg->PonteiroVelmoCondicaoPagto = condicao.GetPonteiroVelmoCondicaoPagto();
    }
    auto& p = const_cast<CQHDadosCupomPagamento&>(pagamento);
    const auto converte = [this](const auto& d, auto* r) { return DadosToReg(d, r); };
    reg->QuantidadeParcelas = static_cast<uint32_t>(p.GetQuantidadeParcela());
    // If the instalments fail, Formas is still null from the initial zeroing, so Libera skips that
    // branch.
    if (const long r = ConverteLista(*p.GetPtrListaParcela(), &reg->Parcelas, converte); r < 0) {
        return r;
    }
    reg->QuantidadeFormas = static_cast<uint32_t>(p.GetQuantidadeFormaPagamento());
    return ConverteLista(*p.GetPtrListaFormaPagamento(), &reg->Formas, converte);
}

long CServidorIntegracao::DadosToReg(const CQHDadosCupomParcela& parcela,
                                     REG_VQ_CUPOM_PARCELA_V03* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->VlrParcela = parcela.GetVlrParcela().int64;
    // The due date is the only step that can fail, so its result is returned directly.
    return DiaVelmo(parcela.GetDataVencimento(), &reg->DataVencimento);
}

// Converts one payment form and its three child arrays. Cheques are the only one of these whose
// elements own memory, which is why Libera loops over them but deletes the index and TEF arrays
// directly.
long CServidorIntegracao::DadosToReg(const CQHDadosCupomFormaPagamento& forma,
                                     REG_VQ_CUPOM_FORMA_PAGAMENTO_V03* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->VlrPago = forma.GetVlrPago().int64;
    if (forma.GetPonteiroFormaPagamento() != 0) {
        CQHDadosFormaPagto dados;
        if (const long r =
                GetConexoes()->LeBufferFormaPagto(forma.GetPonteiroFormaPagamento(), &dados);
            r < 0) {
            return r;
        }
        reg->PonteiroVelmoFormaPagto = dados.GetPonteiroVelmoFormaPagto();
    }
    reg->TipoPagamento = forma.GetTipoPagamento();
    reg->IndicadorEntrada = forma.GetIndicadorEntrada();
    reg->PagamentoCancelado = forma.GetPagamentoCancelado();
    auto& f = const_cast<CQHDadosCupomFormaPagamento&>(forma);
    const auto converte = [this](const auto& d, auto* r) { return DadosToReg(d, r); };
    reg->QuantidadeIndices = static_cast<uint32_t>(f.GetQuantidadeIndiceParcela());
    // Counts and arrays are filled in pairs, one list at a time; after a failure the lists not yet
    // reached still have count 0 and a null pointer.
    if (const long r = ConverteLista(*f.GetPtrListaIndiceParcela(), &reg->Indices, converte);
        r < 0) {
        return r;
    }
    reg->QuantidadeTEF = static_cast<uint32_t>(f.GetQuantidadeDadosTEF());
    if (const long r = ConverteLista(*f.GetPtrListaDadosTEF(), &reg->TEF, converte); r < 0) {
        return r;
    }
    reg->QuantidadeCheques = static_cast<uint8_t>(f.GetQuantidadeDadosCheque());
    return ConverteLista(*f.GetPtrListaDadosCheque(), &reg->Cheques, converte);
}

// Tells how much of this payment form went to one instalment. The index is copied unchanged, so
// the order of the instalments in the parent payment has to be kept.
long CServidorIntegracao::DadosToReg(const CQHDadosCupomIndiceParcelaPagto& indice,
                                     REG_VQ_CUPOM_INDICE_PARCELA_PAGTO_V03* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->VlrRecebidoParcela = indice.GetVlrRecebidoParcela().int64;
    reg->IndiceParcela = indice.GetIndiceParcela();
    return 0;
}

// Fills a record that owns no heap memory: its texts all lie in fixed-width fields and its two
// dates are the only steps that can fail.
long CServidorIntegracao::DadosToReg(const CQHDadosCupomTEF& tef, REG_VQ_CUPOM_TEF_V03* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->ValorTotal = tef.GetValorTotal().int64;
    reg->ValorOriginal = tef.GetValorOriginal().int64;
    reg->ValorTroco = tef.GetValorTroco().int64;
    reg->ValorDesconto = tef.GetValorDesconto().int64;
    if (const long r = DiaVelmo(tef.GetDataComprovante(), &reg->DataComprovante); r < 0) return r;
    // The time is passed on as stored, not turned into minutes like the coupon's issue time.
    reg->HoraComprovante = tef.GetHoraComprovante();
    if (const long r = DiaVelmo(tef.GetDataPreDatado(), &reg->DataPreDatado); r < 0) return r;
    CopiaTexto(reg->RedeAdquirente, tef.GetRedeAdquirente());
    CopiaTexto(reg->NSU, tef.GetNSU());
    CopiaTexto(reg->CodigoAutenticacao, tef.GetCodigoAutenticacao());
    CopiaTexto(reg->CodigoAutorizacao, tef.GetCodigoAutorizacao());
    CopiaTexto(reg->CodigoControle, tef.GetCodigoControle());
    CopiaTexto(reg->NomeCartaoAdministradora, tef.GetNomeCartaoAdministradora());
    reg->QuantidadeParcelas = tef.GetQuantidadeParcelas();
    reg->Comando = tef.GetComando();
    reg->TipoTransacao = tef.GetTipoTransacao();
    reg->TipoFinanciamento = tef.GetTipoFinanciamento();
    reg->SituacaoTEF = tef.GetSituacaoTEF();
    return 0;
}

// Converts one cheque. Bank, account and document numbers are cut to their fixed fields, while the
// message and the two names get blocks of their own, which Libera has to delete cheque by cheque.
long CServidorIntegracao::DadosToReg(const CQHDadosCupomCheque& cheque,
                                     REG_VQ_CUPOM_CHEQUE_V03* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->VlrRecebido = cheque.GetVlrRecebido().int64;
    reg->NumeroSerie = cheque.GetNumeroSerie();
    if (const long r = DiaVelmo(cheque.GetDataEmissao(), &reg->DataEmissao); r < 0) return r;
    if (const long r = DiaVelmo(cheque.GetDataVencimento(), &reg->DataVencimento); r < 0) return r;
    reg->DDDTelefone = cheque.GetDDDTelefone();
    CopiaTexto(reg->CodigoBanco, cheque.GetCodigoBanco());
    CopiaTexto(reg->NumeroAgencia, cheque.GetNumeroAgencia());
    CopiaTexto(reg->NumeroConta, cheque.GetNumeroConta());
    CopiaTexto(reg->NumeroCheque, cheque.GetNumeroCheque());
    CopiaTexto(reg->CpfCnpj, cheque.GetCpfCnpj());
    CopiaTexto(reg->Telefone, cheque.GetTelefone());
    CopiaTexto(reg->DigitoAgencia, cheque.GetDigitoAgencia());
    CopiaTexto(reg->DigitoConta, cheque.GetDigitoConta());
    reg->TipoPessoa = cheque.GetTipoPessoa();
    if (const long r = DadosToReg(cheque.GetMensagem(), &reg->TamanhoMensagem, &reg->Mensagem);
        r < 0) {
        return r;
    }
    if (const long r =
            DadosToReg(cheque.GetNomeTitular(), &reg->TamanhoNomeTitular, &reg->NomeTitular);
        r < 0) {
        return r;
    }
    // If this last text fails, the message and the holder's name are already stored in the record
    // and remain there for Libera.
    return DadosToReg(cheque.GetNomeFavorecido(), &reg->TamanhoNomeFavorecido,
                      &reg->NomeFavorecido);
}

// Converts the customer data printed with a coupon. Five texts of free length become heap blocks,
// handled in one loop over three parallel arrays.
long CServidorIntegracao::DadosToReg(const CQHDadosCupomDadosCliente& cliente,
                                     REG_VQ_CUPOM_DADOS_CLIENTE_V03* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->Numero = cliente.GetNumero();
    CopiaTexto(reg->CpfCnpj, cliente.GetCpfCnpj());
    CopiaTexto(reg->UF, cliente.GetUF());
    reg->TipoPessoa = cliente.GetTipoPessoa();
    reg->Exterior = cliente.GetExterior();
    const std::string textos[5] = {cliente.GetNomeCliente(), cliente.GetEnderecoCliente(),
                                   cliente.GetBairroCliente(), cliente.GetComplementoCliente(),
                                   cliente.GetMunicipioCliente()};
    // The three arrays must keep the same order, since index i ties a text to its size field and
    // its block pointer. A new text needs an entry in each of them, the larger loop bound, and an
    // entry in the list that Libera deletes.
    uint32_t* tamanhos[5] = {&reg->TamanhoNomeCliente, &reg->TamanhoEnderecoCliente,
                             &reg->TamanhoBairroCliente, &reg->TamanhoComplementoCliente,
                             &reg->TamanhoMunicipioCliente};
    char** blocos[5] = {&reg->NomeCliente, &reg->EnderecoCliente, &reg->BairroCliente,
                        &reg->ComplementoCliente, &reg->MunicipioCliente};
    for (int i = 0; i < 5; ++i) {
        // The size and pointer are received in aligned locals and then copied as bytes, because
        // the fields they belong to may lie at unaligned addresses.
        uint32_t tamanho = 0;
        char* bloco = nullptr;
        // Texts stored in earlier rounds stay in the record, and the later ones are still null, so
        // a failure halfway can be cleaned up from the root.
        if (const long r = DadosToReg(textos[i], &tamanho, &bloco); r < 0) return r;
        std::memcpy(tamanhos[i], &tamanho, sizeof tamanho);
        std::memcpy(blocos[i], &bloco, sizeof bloco);
    }
    return 0;
}

// A flat copy used for the ICMS, ISSQN and non-fiscal lists alike. The kind of total is told by
// the array it lands in as well as by Tipo.
long CServidorIntegracao::DadosToReg(const CQHDadosMapaResumoTotalizador& totalizador,
                                     REG_VQQH_MAPA_RESUMO_TOTALIZADOR_V03* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->Valor = totalizador.GetValor().int64;
    reg->Aliquota = totalizador.GetAliquota().int64;
    reg->Sequencia = totalizador.GetSequencia();
    reg->Tipo = totalizador.GetTipo();
    return 0;
}

long CServidorIntegracao::DadosToReg(const CQHDadosMapaResumoContador& contador,
                                     REG_VQQH_MAPA_RESUMO_CONTADOR_V03* reg) {
    std::memset(reg, 0, sizeof *reg);
    reg->Valor = contador.GetValor();
    reg->Tipo = contador.GetTipo();
    return 0;
}

// Builds the record of one summary map and, as its last step, the full records of the coupons that
// belong to it. Memory use therefore grows with the day's coupons, and an error in a single coupon
// fails the whole map.
long CServidorIntegracao::DadosToReg(const CQHDadosMapaResumo& mapa, REG_VQQH_MAPA_RESUMO_V03* reg) {
    std::memset(reg, 0, sizeof *reg);
    // The order fixes the indexes of reg->Totais: sales and grand total at 0 to 2, exemption,
    // non-incidence and substitution at 3 to 8, discounts at 9 to 11, surcharges at 12 to 14,
    // cancellations at 15 to 17.
    const CY totais[18] = {mapa.GetVendaBruta(),
                           mapa.GetVendaLiquida(),
                           mapa.GetTotalizadorGeral(),
                           mapa.GetTotalizadorIsencaoICMS(),
                           mapa.GetTotalizadorIsencaoISSQN(),
                           mapa.GetTotalizadorNaoIncidenciaICMS(),
                           mapa.GetTotalizadorNaoIncidenciaISSQN(),
                           mapa.GetTotalizadorSubstituicaoICMS(),
                           mapa.GetTotalizadorSubstituicaoISSQN(),
                           mapa.GetTotalizadorDescontoICMS(),
                           mapa.GetTotalizadorDescontoISSQN(),
                           mapa.GetTotalizadorDescontoNF(),
                           mapa.GetTotalizadorAcrescimoICMS(),
                           mapa.GetTotalizadorAcrescimoISSQN(),
                           mapa.GetTotalizadorAcrescimoNF(),
                           mapa.GetTotalizadorCancelamentoICMS(),
                           mapa.GetTotalizadorCancelamentoISSQN(),
                           mapa.GetTotalizadorCancelamentoNF()};
    for (int i = 0; i < 18; ++i) reg->Totais[i] = totais[i].int64;
    reg->ChaveCompostaMapaResumo = mapa.GetChaveCompostaMapaResumo();
    reg->ChaveCompostaIntegracao = mapa.GetChaveCompostaIntegracao();
    reg->CRO = mapa.GetCRO();
    reg->CRZ = mapa.GetCRZ();
    reg->COOReducaoZ = mapa.GetCOOReducaoZ();
    reg->COOCupomInicial = mapa.GetCOOCupomInicial();
    reg->COOCupomFinal = mapa.GetCOOCupomFinal();
    if (const long r = DiaVelmo(mapa.GetDataMovimentacao(), &reg->DataMovimentacao); r < 0) {
        return r;
    }
    if (const long r = DiaVelmo(mapa.GetDataEmissao(), &reg->DataEmissao); r < 0) return r;
    reg->ModoReducao = mapa.GetModoReducao();
    reg->Origem = mapa.GetOrigem();
    reg->IntegradoBaseCentral = mapa.GetIntegradoBaseCentral();
    reg->IntegradoFiscal = mapa.GetIntegradoFiscal();
    reg->IntegradoContabil = mapa.GetIntegradoContabil();
    reg->IntegradoFinanceiro = mapa.GetIntegradoFinanceiro();
    reg->IntegradoEstoque = mapa.GetIntegradoEstoque();

    CQHBufferDados* dados = GetConexoes();
    // The branch code comes only from the printer's record here; for a map without a printer, both
    // codes stay zero.
    if (mapa.GetPonteiroECF() != 0) {
        CQHDadosEmissorECF ecf;
        if (const long r = dados->LeBufferEmissorECF(mapa.GetPonteiroECF(), &ecf, 0xFF); r < 0) {
            return r;
        }
        reg->PonteiroVelmoECF = ecf.GetPonteiroVelmoECF();
        reg->PonteiroVelmoFilial = static_cast<uint16_t>(ecf.GetPonteiroVelmoFilial());
    }

    auto& m = const_cast<CQHDadosMapaResumo&>(mapa);
    const auto converte = [this](const auto& d, auto* r) { return DadosToReg(d, r); };
    reg->QuantidadeICMS = static_cast<uint16_t>(m.GetQuantidadeTotalizadorICMS());
    // The three totals lists share one element type and so one overload; only the target array
    // differs.
    if (const long r = ConverteLista(*m.GetPtrListaTotalizadorICMS(), &reg->ICMS, converte);
        r < 0) {
        return r;
    }
    reg->QuantidadeISSQN = static_cast<uint16_t>(m.GetQuantidadeTotalizadorISSQN());
    if (const long r = ConverteLista(*m.GetPtrListaTotalizadorISSQN(), &reg->ISSQN, converte);
        r < 0) {
        return r;
    }
    reg->QuantidadeNaoFiscais = static_cast<uint16_t>(m.GetQuantidadeTotalizadorNF());
    if (const long r = ConverteLista(*m.GetPtrListaTotalizadorNF(), &reg->NaoFiscais, converte);
        r < 0) {
        return r;
    }
    reg->QuantidadeContadores = static_cast<uint16_t>(m.GetQuantidadeContador());
    if (const long r = ConverteLista(*m.GetPtrListaContador(), &reg->Contadores, converte);
        r < 0) {
        return r;
    }

    // The coupons of the map: its printer, branch and day, origins that the
    // ERP takes only inside a map; they get no integration record.
    _REG_QH_FILTRO_CUPOMPS filtro;
    // A local struct starts with indeterminate contents, so any criterion not set below has to be
    // cleared first.
    std::memset(&filtro, 0, sizeof filtro);
    filtro.PonteiroEmissorECF = mapa.GetPonteiroECF();
    filtro.PonteiroFilial = mapa.GetPonteiroFilial();
    // The same date at both ends limits the search to one day. It is the local date, not the ERP
    // day number already stored in the record.
    filtro.DataMovimentacaoInicial = mapa.GetDataMovimentacao();
    filtro.DataMovimentacaoFinal = mapa.GetDataMovimentacao();
    // The mask 0x57 is 0101 0111 in binary, so it selects the origins with bits 0, 1, 2, 4 and 6.
    filtro.TipoOrigem = kOrigensDoMapa;
    T_Lista<CQHDadosCupom> cupons;
    if (const long r = dados->BuscaCupomFiscal(filtro, &cupons, kTipoLeituraCupomFiscal); r < 0) {
        return r;
    }
    reg->QuantidadeCupons = static_cast<uint32_t>(cupons.GetQuantidade());
    // Each coupon goes through the same overload as one sent alone, so it gets its own complete
    // tree. Values and texts are copied into it, and nothing in the record depends on the local
    // list once the method returns.
    return ConverteLista(cupons, &reg->Cupons, converte);
}

// Releases what a coupon record owns, innermost blocks first, because deleting an array loses the
// only pointers to what hangs below its elements. It accepts null and partly filled records, but
// does not free the record itself, which belongs to the caller or to the map's array.
void CServidorIntegracao::Libera(REG_VQ_CUPOM_V03* reg) {
    if (reg == nullptr) return;
    // The count alone is no proof that there is an array, since it is set before the allocation;
    // looping without this test would dereference null. Where no loop is needed, delete[] takes a
    // null pointer without harm.
    if (reg->Itens != nullptr) {
        for (uint32_t i = 0; i < reg->QuantidadeItens; ++i) {
            delete[] reg->Itens[i].Lotes;
            delete[] reg->Itens[i].Complemento;
        }
        delete[] reg->Itens;
    }
    if (reg->Pagamentos != nullptr) {
        for (uint32_t i = 0; i < reg->QuantidadePagamentos; ++i) {
            REG_VQ_CUPOM_PAGAMENTO_V03& p = reg->Pagamentos[i];
            // Instalments own nothing further, so their array goes without a loop; the forms below
            // need one for their cheques.
            delete[] p.Parcelas;
            if (p.Formas != nullptr) {
                for (uint32_t j = 0; j < p.QuantidadeFormas; ++j) {
                    REG_VQ_CUPOM_FORMA_PAGAMENTO_V03& f = p.Formas[j];
                    delete[] f.Indices;
                    delete[] f.TEF;
                    if (f.Cheques != nullptr) {
                        for (uint32_t k = 0; k < f.QuantidadeCheques; ++k) {
                            delete[] f.Cheques[k].Mensagem;
                            delete[] f.Cheques[k].NomeTitular;
                            delete[] f.Cheques[k].NomeFavorecido;
                        }
                        delete[] f.Cheques;
                    }
                }
                delete[] p.Formas;
            }
        }
        delete[] reg->Pagamentos;
    }
    if (reg->Clientes != nullptr) {
        for (uint32_t i = 0; i < reg->QuantidadeClientes; ++i) {
            REG_VQ_CUPOM_DADOS_CLIENTE_V03& c = reg->Clientes[i];
            // The pointers are copied into an aligned local array first, so the loop does not bind
            // references to fields of a packed record.
            char* textos[5] = {c.NomeCliente, c.EnderecoCliente, c.BairroCliente,
                               c.ComplementoCliente, c.MunicipioCliente};
            for (char* t : textos) delete[] t;
        }
        delete[] reg->Clientes;
    }
    delete[] reg->Mensagem;
    delete[] reg->MD5Emissor;
    // Clearing the pointers and counts makes a second call on the same record find nothing to
    // delete, and leaves the record ready for another conversion.
    std::memset(reg, 0, sizeof *reg);
}

// Releases a map record, with the same terms for null, partial and repeated use as the coupon
// overload.
void CServidorIntegracao::Libera(REG_VQQH_MAPA_RESUMO_V03* reg) {
    if (reg == nullptr) return;
    if (reg->Cupons != nullptr) {
        // The coupon overload empties each element but leaves its storage alone; that storage is
        // part of the Cupons array and goes with the delete[] after the loop.
        for (uint32_t i = 0; i < reg->QuantidadeCupons; ++i) Libera(&reg->Cupons[i]);
        delete[] reg->Cupons;
    }
    // Totals and counters are flat records, so deleting their arrays is enough and their counts
    // are not needed.
    delete[] reg->ICMS;
    delete[] reg->ISSQN;
    delete[] reg->NaoFiscais;
    delete[] reg->Contadores;
    std::memset(reg, 0, sizeof *reg);
}
