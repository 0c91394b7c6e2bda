/*
 * Translates sales documents between the ERP's flat records and the PAF's own objects, working
 * through the facade that GetConexoes returns. On the way in, GravaPVDAVVelmo prepares a rules
 * object, the RegToDados overloads build the document, the rules validate it and the facade stores
 * it. On the way out, a key or a search by generator yields a document that DadosToReg turns into
 * a record the caller must release. ReferenciaPVDAV and ChavePVDAV convert between the 64-bit
 * composed key and the 32-bit reference the ERP keeps.
 */
#include "vbservidor/logica/ServidorIntegracao.h"

// The ERP's own pre-sales and service orders: written into the PAF base
// through the pre-sale and service-order rules, and PAF documents read
// back in the ERP's form, by the ERP's reference or by the ERP document
// that produced them; and the hand-over of one document to the ERP.

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/base/QHCurrencyEx.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbnucleo/regras/QHTrataDadosDAVOS.h"
#include "vbnucleo/regras/QHTrataDadosPV.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// The ERP's reference has no room for the module, so ChavePVDAV puts this number back; it must
// equal the one in the stored keys, or a rebuilt key would differ from the original.
constexpr uint16_t kModuloPVDAV = 518;
// A 32-bit reference gives its low 12 bits to the month and leaves 20 for the position, hence
// 1048575 as the highest value.
constexpr uint32_t kMaiorPosicaoReferencia = (1u << 20) - 1;
// The three low bits are set for TiposPVDAV in the search filter, so LePvDavFromQuemGerou does not
// narrow its search to one type.
constexpr uint8_t kTodosOsTipos = 0x07;
constexpr uint8_t kItemGravado = 1;

// Two decimals, half away from zero.
CY Normaliza(int64_t valor) {
    // Amounts are whole ten-thousandths, as in CY: 12345 stands for 1.2345 and comes back as
    // 12300.
    CQHCurrencyEx c(CyDe(valor), 2, ARREDONDAMENTO_NORMAL);
    c.Normaliza();
    return c.m_valor;
}

std::string Texto(const char* campo, std::size_t n) {
    // strnlen stops at n, so a field filled to its end without a terminator is still read within
    // its bounds.
    return std::string(campo, strnlen(campo, n));
}

template <std::size_t N>
void Copia(char (&campo)[N], const std::string& texto) {
    std::memcpy(campo, texto.data(), std::min(texto.size(), N));
}

// A refusal of the rules: the facade's last message number as a status.
long Recusa(CQHBufferDados* dados) {
    // An error code of 5 gives 0x80040005. The cast to int32_t comes before the widening to long,
    // so the result is negative even where long has 64 bits, and the r < 0 tests catch it.
    const uint32_t codigo = dados->GetUltimoErro()->GetCodigoErro();
    return static_cast<int32_t>(0x80040000u | codigo);
}

// The facade's last result code, never 0 after a failure.
long FalhaFachada(CQHBufferDados* dados, long status) {
    // The facade's own code comes first, then the status the call returned, then E_FAIL; the first
    // two count only when negative.
    const long hr = dados->GetUltimoErro()->GetHr();
    return hr < 0 ? hr : (status < 0 ? status : E_FAIL);
}

}  // namespace

// Packs position and ERP month number as position times 4096 plus month. Position 7 of July 2015,
// whose month number is 2011, gives 7 * 4096 + 2011 = 30683. The result is cleared first, so a
// refused key leaves 0 behind.
long CServidorIntegracao::ReferenciaPVDAV(uint64_t chave, uint32_t* referencia) {
    *referencia = 0;
    // Key 0 maps to reference 0 without an error, and ChavePVDAV mirrors this.
    if (chave == 0) return 0;
    const uint64_t posicao = CQHChaveComposta::GetPosicao(chave);
    // A position wider than 20 bits would lose its high bits in the shift, and the reference would
    // then name another document.
    if (posicao == 0 || posicao > kMaiorPosicaoReferencia) return E_INVALIDARG;
    uint16_t mes = 0;
    if (const long r = MesVelmo(static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chave)), &mes);
        r < 0) {
        return r;
    }
    // The month is merged with OR, so a number of 4096 or more would alter the position bits.
    if (mes > 0xFFF) return E_INVALIDARG;
    *referencia = static_cast<uint32_t>(posicao << 12) | mes;
    return 0;
}

// Reverses ReferenciaPVDAV. From 30683 the low 12 bits give 2011, which decomposes to year 2015
// and month 7 and so to period 201507, and the remaining bits give position 7.
long CServidorIntegracao::ChavePVDAV(uint32_t referencia, uint64_t* chave) {
    *chave = 0;
    if (referencia == 0) return 0;
    const auto mes = JanelaDatas::Atual().DecompoeMes(static_cast<uint16_t>(referencia & 0xFFF));
    // A month number that the date window cannot resolve is refused while the key is still 0.
    if (!mes) return E_INVALIDARG;
    *chave = CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, kModuloPVDAV,
                                                   static_cast<uint64_t>(mes->ano * 100 + mes->mes),
                                                   referencia >> 12);
    return 0;
}

// Differs from GravaOrdemServico in the class of the rules object alone; that object lives for
// this one call.
long CServidorIntegracao::GravaPreVenda(const REG_VQ_PVDAV_V04* reg, uint32_t* referencia) {
    CQHTrataDadosPV regras;
    return GravaPVDAVVelmo(&regras, reg, referencia);
}

long CServidorIntegracao::GravaOrdemServico(const REG_VQ_PVDAV_V04* reg, uint32_t* referencia) {
    CQHTrataDadosDAVOS regras;
    return GravaPVDAVVelmo(&regras, reg, referencia);
}

// Returns the facade's non-negative status on success. The reference is derived last, from the key
// the facade assigns, so it stays 0 when translation, validation or storing fails.
long CServidorIntegracao::GravaPVDAVVelmo(CQHTrataDadosPVDAV* regras, const REG_VQ_PVDAV_V04* reg,
                                          uint32_t* referencia) {
    uint32_t local = 0;
    // Callers who do not want the reference may pass null; the local variable spares the rest of
    // the method a test.
    if (referencia == nullptr) referencia = &local;
    *referencia = 0;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (reg == nullptr) return E_INVALIDARG;
    CQHBufferDados* dados = GetConexoes();
    // The rules work on the same facade that Recusa later asks for the reason of a refusal.
    regras->SetConexoes(dados);
    const CQHDadosInicializa inicio = GetDadosInicializa();
    if (const long r =
            regras->Inicializa(inicio.GetEmpresa(), inicio.GetUsuario(), inicio.GetNumeroSessao());
        r < 0) {
        return r;
    }
    CQHDadosPVDAV documento;
    // The rules must be initialised by now, because RegToDados inserts the items and applies the
    // payment condition through them.
    if (const long r = RegToDados(regras, *reg, &documento); r < 0) return r;
    // Validation answers with a bool, so the reason has to be fetched from the facade's last
    // error.
    if (!regras->ValidarGravacao(&documento)) return Recusa(dados);
    uint64_t chave = 0;
    const long gravado = dados->GravaPVDAV(0, &documento, &chave);
    if (gravado < 0) return FalhaFachada(dados, gravado);
    if (const long r = ReferenciaPVDAV(chave, referencia); r < 0) return r;
    return gravado;
}

// Builds the document in a fixed order: the branch before its settings are read, the items before
// the payment condition, the condition before amounts and instalments. A failure returns at once
// and leaves the document partly filled, so the caller must drop it.
long CServidorIntegracao::RegToDados(CQHTrataDadosPVDAV* regras, const REG_VQ_PVDAV_V04& reg,
                                     CQHDadosPVDAV* documento) {
    *documento = CQHDadosPVDAV();
    CQHBufferDados* dados = GetConexoes();
    CQHDadosMestre mestre;
    if (const long r = dados->LeBufferMestre(&mestre); r < 0) return r;

    documento->SetVlrDescontoEspecial(Normaliza(reg.VlrDescontoEspecial));
    // The discount goes in twice, as the amount in force and as the amount typed in.
    documento->SetDescontoEspecialDigitado(Normaliza(reg.VlrDescontoEspecial));
    documento->SetVlrDescontoCondicaoPgto(Normaliza(reg.VlrDescontoCondicaoPgto));
    documento->SetVlrAcrescimosCondicaoPagto(Normaliza(reg.VlrAcrescimosCondicaoPagto));
    documento->SetVlrTotalAPagar(Normaliza(reg.VlrTotalAPagar));
    documento->SetPonteiroQuemGerou(reg.PonteiroQuemGerou);
    documento->SetMesAnoQuemGerou(reg.MesAnoQuemGerou);
    documento->SetModuloQuemGerou(reg.ModuloQuemGerou);
    // The record's own flag picks the type; the choice between GravaPreVenda and GravaOrdemServico
    // picks the rules object, so caller and flag have to agree.
    documento->SetTipoPVDAV(reg.OrdemServico != 0 ? CQHTrataDadosPVDAV::kDAVOS
                                                  : CQHTrataDadosPVDAV::kPV);
    documento->SetTipoDescontoDigitado(1);
    documento->SetSituacao(1);

    uint32_t p = 0;
    // Here and below, an ERP code of 0 means not given and leaves the field at its initial value.
    // A negative status from a translation ends the import. The letters P and S separate the price
    // tables of products from those of services.
    if (reg.PonteiroVelmoTabelaPrecoProduto != 0) {
        if (const long r = GetPonteiroTabelaPrecoQH(reg.PonteiroVelmoTabelaPrecoProduto, 'P', &p);
            r < 0) {
            return r;
        }
        documento->SetPonteiroTabelaPrecoProduto(p);
    }
    if (reg.PonteiroVelmoTabelaPrecoServico != 0) {
        if (const long r = GetPonteiroTabelaPrecoQH(reg.PonteiroVelmoTabelaPrecoServico, 'S', &p);
            r < 0) {
            return r;
        }
        documento->SetPonteiroTabelaPrecoServico(p);
    }
    if (reg.PonteiroVelmoCliente != 0) {
        if (const long r = GetPonteiroClienteQH(reg.PonteiroVelmoCliente, &p); r < 0) return r;
        documento->SetPonteiroCliente(p);
    }
    if (reg.PonteiroVelmoVendedor != 0) {
        if (const long r = GetPonteiroVendedorQH(reg.PonteiroVelmoVendedor, &p); r < 0) return r;
        documento->SetPonteiroVendedor(p);
    }
    if (reg.PonteiroVelmoFilial != 0) {
        if (const long r = GetPonteiroFilialQH(reg.PonteiroVelmoFilial, &p); r < 0) return r;
        documento->SetPonteiroFilial(p);
    }
    // This read must follow the branch translation, because it looks the settings up by the
    // position just put into the document.
    CQHDadosMestreFilial mestreFilial;
    if (const long r =
            dados->LeBufferMestreFilial(documento->GetPonteiroFilial(), &mestreFilial, 1);
        r < 0) {
        return r;
    }

    // A null Itens counts as an empty list, even when QuantidadeItens is not 0.
    for (uint32_t i = 0; i < reg.QuantidadeItens && reg.Itens != nullptr; ++i) {
        CQHDadosPVDAVItem item;
        if (const long r = RegToDados(reg.Itens[i], &item); r < 0) return r;
        // Items enter through the rules and not directly, so a refused item stops the import with
        // the rules' own error code.
        if (!regras->InsereItemPVDAV(documento, &item, false, false)) return Recusa(dados);
    }

    // One flag decides where both defaults come from, the condition here and the payment form
    // further down.
    const bool diferenciado = mestreFilial.GetUtilizaPagamentoDiferenciado() != 0;
    uint32_t condicao = 0;
    if (reg.PonteiroVelmoCondicaoPagto != 0) {
        if (const long r = GetPonteiroCondicaoPagtoQH(reg.PonteiroVelmoCondicaoPagto, &condicao);
            r < 0) {
            return r;
        }
    } else {
        condicao = diferenciado ? mestreFilial.GetPonteiroCondicaoPagto()
                                : mestre.GetPonteiroCondicaoPagto();
    }
    // All items are in the document at this point. The number of instalments it holds after this
    // call is what the ERP's own list is compared with.
    regras->AtualizaCondicaoPagto(condicao, documento);

    // Set a second time because AtualizaCondicaoPagto has worked on the document in between; the
    // total below must be built from the ERP's amounts.
    documento->SetVlrAcrescimosCondicaoPagto(Normaliza(reg.VlrAcrescimosCondicaoPagto));
    documento->SetVlrDescontoCondicaoPgto(Normaliza(reg.VlrDescontoCondicaoPgto));
    // Replaces the total copied from the record at the top. Items of 4.92, less 0.10 item
    // discount, plus 0.05 surcharge, less 0.02 condition discount, make 49200 - 1000 + 500 - 200 =
    // 48500, or 4.85.
    documento->SetVlrTotalAPagar(CyDe(documento->GetVlrTotalItens().int64 -
                                      documento->GetVlrTotalDescontoItens().int64 +
                                      documento->GetVlrAcrescimosCondicaoPagto().int64 -
                                      documento->GetVlrDescontoCondicaoPgto().int64));

    uint32_t forma = 0;
    if (reg.PonteiroVelmoFormaPagto != 0) {
        if (const long r = GetPonteiroFormaPagtoQH(reg.PonteiroVelmoFormaPagto, &forma); r < 0) {
            return r;
        }
    } else {
        forma =
            diferenciado ? mestreFilial.GetPonteiroFormaPagto() : mestre.GetPonteiroFormaPagto();
    }
    documento->SetPonteiroFormaPagto(forma);

    // The ERP's own instalments replace the computed ones only when they
    // are as many.
    if (reg.Parcelas != nullptr &&
        reg.QuantidadeParcelas == static_cast<uint32_t>(documento->GetQuantidadeParcela())) {
        for (uint32_t i = 0; i < reg.QuantidadeParcelas; ++i) {
            // Due dates arrive as ERP day numbers and are kept as yyyymmdd: 3 July 2015 becomes
            // 2015 * 10000 + 7 * 100 + 3 = 20150703. One date that cannot be resolved refuses the
            // whole document.
            const auto dia = JanelaDatas::Atual().DecompoeDia(reg.Parcelas[i].DataVencimento);
            if (!dia) return E_INVALIDARG;
            // Taken by reference, so the setters change the document's instalment and not a copy.
            CQHDadosPVDAVParcela& parcela = documento->GetRefParcela(static_cast<int>(i));
            parcela.SetDataVencimento(
                static_cast<uint32_t>(dia->ano * 10000 + dia->mes * 100 + dia->dia));
            parcela.SetVlrParcela(Normaliza(reg.Parcelas[i].VlrParcela));
        }
    }

    // A service-order record attached to a document without the flag is ignored.
    if (reg.OrdemServico != 0 && reg.InfoOS != nullptr) {
        CQHDadosPVDAVInfoOS info;
        if (const long r = RegToDados(*reg.InfoOS, &info); r < 0) return r;
        documento->AdicionaInfoOS(info);
    }
    return 0;
}

// Fills one item, which the document overload then hands to the rules. Prices are rounded to two
// decimals, while the quantity keeps all four: 20000 stays 2.0000.
long CServidorIntegracao::RegToDados(const REG_VQ_PVDAV_ITEM_V04& reg, CQHDadosPVDAVItem* item) {
    *item = CQHDadosPVDAVItem();
    item->SetQuantidade(CyDe(reg.Quantidade));
    item->SetVlrUnitario(Normaliza(reg.VlrUnitario));
    item->SetVlrDescontoUnitario(Normaliza(reg.VlrDescontoUnitario));
    item->SetDescontoUnitarioDigitado(Normaliza(reg.VlrDescontoUnitario));
    item->SetVlrUnitarioIPI(Normaliza(reg.VlrUnitarioIPI));
    item->SetTipoDescontoDigitado(1);
    // The same letter drives both lookups below, so the item and its price table are sought under
    // one kind.
    const uint8_t tipo = reg.Servico != 0 ? 'S' : 'P';
    item->SetTipoProdutoServico(tipo);
    item->SetSituacaoItem(0);
    // No length is passed on and TamanhoComplemento is not consulted, so the text has to end with
    // a zero byte.
    if (reg.Complemento != nullptr) item->SetComplemento(reg.Complemento);
    uint32_t p = 0;
    if (reg.PonteiroVelmoProdutoServico != 0) {
        if (const long r = GetPonteiroProdutoServicoQH(
                tipo, reg.PonteiroVelmoProdutoServico, reg.PonteiroVelmoItemGrade[0],
                reg.PonteiroVelmoItemGrade[1], reg.PonteiroVelmoItemGrade[2], &p);
            r < 0) {
            return r;
        }
        item->SetPonteiroProdutoServicoChave(p);
    }
    if (reg.PonteiroVelmoTabelaPreco != 0) {
        if (const long r = GetPonteiroTabelaPrecoQH(reg.PonteiroVelmoTabelaPreco, tipo, &p);
            r < 0) {
            return r;
        }
        item->SetPonteiroTabelaPreco(p);
    }
    // QuantidadeLotes serves as a yes or no: one lot is read through the pointer, whatever the
    // count says.
    if (reg.QuantidadeLotes != 0 && reg.Lote != nullptr) {
        CQHDadosPVDAVItemLote lote;
        lote.SetPIUnitario(CyDe(reg.Lote->PIUnitario));
        lote.SetPonteiroVelmoControleFCI(reg.Lote->PonteiroVelmoControleFCI);
        lote.SetPonteiroLocalArmazenagem(reg.Lote->PonteiroLocalArmazenagem);
        lote.SetPonteiroLoteES(reg.Lote->PonteiroLoteES);
        lote.SetPonteiroVolumeES(reg.Lote->PonteiroVolumeES);
        lote.SetPonteiroForLote(reg.Lote->PonteiroForLote);
        lote.SetTipoProducao(reg.Lote->TipoProducao);
        lote.SetConteudoImportado(reg.Lote->ConteudoImportado);
        item->AdicionaLote(lote);
    }
    return 0;
}

// The numbers given to Texto are the longest text kept, so a plate field holding ABC1D23XYZ yields
// ABC1D23XY. Codes follow the rule of the document overload: 0 is skipped, a failed translation
// ends the import.
long CServidorIntegracao::RegToDados(const REG_VQ_PVDAV_INFO_OS_V04& reg,
                                     CQHDadosPVDAVInfoOS* info) {
    *info = CQHDadosPVDAVInfoOS();
    info->SetAno(reg.Ano);
    info->SetTipoItemConserto(reg.TipoItemConserto);
    info->SetNumeroSerie(Texto(reg.NumeroSerie, 51));
    info->SetPlaca(Texto(reg.Placa, 9));
    info->SetRenavam(Texto(reg.Renavam, 11));
    uint32_t p = 0;
    if (reg.PonteiroVelmoEquipamento != 0) {
        if (const long r = GetPonteiroEquipamentoQH(reg.PonteiroVelmoEquipamento, &p); r < 0) {
            return r;
        }
        info->SetPonteiroEquipamento(p);
    }
    if (reg.PonteiroVelmoProduto != 0) {
        // The object under repair is looked up as a product, with the letter fixed to P.
        if (const long r = GetPonteiroProdutoServicoQH(
                'P', reg.PonteiroVelmoProduto, reg.PonteiroVelmoItemGrade[0],
                reg.PonteiroVelmoItemGrade[1], reg.PonteiroVelmoItemGrade[2], &p);
            r < 0) {
            return r;
        }
        info->SetPonteiroProdutoChave(p);
    }
    if (reg.PonteiroVelmoMarca != 0) {
        // Brands and models share one lookup; the first argument, 1 or 2, tells them apart.
        if (const long r = GetPonteiroMarcaModeloQH(1, reg.PonteiroVelmoMarca, &p); r < 0) return r;
        info->SetPonteiroMarca(p);
    }
    if (reg.PonteiroVelmoModelo != 0) {
        if (const long r = GetPonteiroMarcaModeloQH(2, reg.PonteiroVelmoModelo, &p); r < 0)
            return r;
        info->SetPonteiroModelo(p);
    }
    return 0;
}

// When the read succeeds but the list is empty, the status stays non-negative and the record all
// zero, so a caller tells this case by ReferenciaVelmo being 0. The buffers of a filled record
// belong to the caller, who frees them with Libera.
long CServidorIntegracao::LePvDavFromChave(uint32_t referencia, REG_VQ_PVDAV_V04* reg,
                                           uint16_t flags) {
    if (reg == nullptr) return E_INVALIDARG;
    // Cleared ahead of the remaining checks, so the record can go to Libera whatever the outcome.
    std::memset(reg, 0, sizeof *reg);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    uint64_t chave = 0;
    if (const long r = ChavePVDAV(referencia, &chave); r < 0) return r;
    T_Lista<CQHDadosPVDAV> lista;
    const long status = GetConexoes()->LePonteirosPVDAV(1, &chave, &lista, flags);
    if (status < 0) return status;
    if (lista.GetQuantidade() > 0) {
        if (const long r = DadosToReg(lista.GetRef(0), reg); r < 0) return r;
    }
    return status;
}

// Works in two steps: the filter finds the keys, then the keys fetch the documents. The outcome
// for an empty result is the same as in LePvDavFromChave.
long CServidorIntegracao::LePvDavFromQuemGerou(REG_VQ_QUEM_GEROU quemGerou, REG_VQ_PVDAV_V04* reg,
                                               uint16_t flags) {
    if (reg == nullptr) return E_INVALIDARG;
    std::memset(reg, 0, sizeof *reg);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    _REG_QH_FILTRO_PVDAVPS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.TiposPVDAV = kTodosOsTipos;
    filtro.PonteiroQuemGerou = quemGerou.PonteiroQuemGerou;
    filtro.MesAnoQuemGerou = quemGerou.MesAnoQuemGerou;
    filtro.ModuloQuemGerou = quemGerou.ModuloQuemGerou;
    CQHBufferDados* dados = GetConexoes();
    _REG_QH_LISTA_CHAVE_COMPOSTAPS chaves{};
    long status = dados->BuscaPonteirosPVDAV(filtro, &chaves);
    if (status < 0) return status;
    T_Lista<CQHDadosPVDAV> lista;
    // With no keys found the read is skipped and the status of the search stands.
    if (chaves.Quantidade > 0 && chaves.Lista != nullptr) {
        status = dados->LePonteirosPVDAV(chaves.Quantidade, chaves.Lista, &lista, flags);
    }
    // Freed after the read has used the keys and before its status is tested, so a failed read
    // does not leak them.
    LiberaLista(&chaves);
    if (status < 0) return status;
    if (lista.GetQuantidade() > 0) {
        // Several documents can name the same generator; the last in the list answers, so the
        // result rests on the order the facade returns.
        if (const long r = DadosToReg(lista.GetRef(lista.GetQuantidade() - 1), reg); r < 0) {
            Libera(reg);
            return r;
        }
    }
    return status;
}

// Reads the document with all flag bits set, converts it, sends it and leaves it to ConcluiEnvio
// to report the ERP's errors. The caller owns the list in erros and has to free it.
long CServidorIntegracao::GeraIntegracaoPVDAV(uint64_t chave,
                                              _REG_QH_LISTA_INTEGRACAO_ERROPS* erros) {
    if (erros != nullptr) *erros = {};
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    // Tested before the null check on erros, so a local base gets this code even from a caller
    // without an error list.
    if (GetBaseLocal()) return QH_E_TIPO_BASE;
    if (erros == nullptr) return E_INVALIDARG;
    T_Lista<CQHDadosPVDAV> lista;
    const long leitura = GetConexoes()->LePonteirosPVDAV(1, &chave, &lista, 0xFFFF);
    // A failed read or an unknown key ends here with the read's status, and the ERP is not called.
    if (leitura < 0 || lista.GetQuantidade() == 0) return leitura;
    REG_VQ_PVDAV_V04 reg;
    if (const long r = DadosToReg(lista.GetRef(0), &reg); r < 0) return r;
    CQHDadosErro erro;
    REG_VQQH_PAR_LISTA erpErros{};
    const bool aceita = m_conexaoVelmo.IntegraPVDAV(&erro, &reg, &erpErros);
    // IntegraPVDAV still needs the record's buffers; freeing them right after it covers acceptance
    // and refusal alike.
    Libera(&reg);
    // Nothing is written back for a pre-sale; a refusal is still reported.
    return ConcluiEnvio(aceita, aceita ? 0 : StatusDoErro(erro), &erpErros, erros);
}
