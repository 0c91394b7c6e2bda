/*
 * Finds coupons by filter and turns their stored records into structures with nested lists and
 * texts. BuscaPonteiros scans the headers of each day through VerificaFiltro and yields positions;
 * LePonteiros and LeLote take positions and load the coupons; BuscaCupomFiscal chains search and
 * read. Loading ends in LeCupomFiscal, which copies the header and then follows its record
 * pointers into the other files of the day, as far as the flags ask. LePonteiros and LeLote share
 * the buffer in m_leitura, made on first use and dropped after a failed read, while the searches
 * work on a buffer of their own. Negative results are errors, and whatever was attached before one
 * stays in the caller's structure to be released.
 */
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

// Reading and search of coupons. Reads take no lock and open the day files
// for reading (LePonteiros keeps its buffer between calls); a day without
// a header file is skipped and nothing is created for it. The searches walk the day files that
// exist within the filter's movement days, else from 20120101 on, whatever today is.

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferCupom.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/servidor/DiasMovimento.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// The header file, the first of the group.
constexpr uint64_t kArquivoCabecalho = 0x1;

// An array of n zeroed elements (array new); null when n is 0 or memory ran out.
template <class T>
T* NovoArray(uint32_t n) {
    // The empty parentheses zero the elements, so a list that is only partly filled holds null
    // pointers and zero counts in the rest. As null also stands for n = 0, callers test n together
    // with the pointer before reporting E_OUTOFMEMORY.
    return n == 0 ? nullptr : new (std::nothrow) T[n]();
}

}  // namespace

// Has three outcomes that callers must tell apart: 1 when the day is open, 0 when it has no header
// file and is to be skipped, negative when opening failed. The record files of the buffer may be
// read only after a 1.
long CServidorCupomFiscal::AbreDiaLeitura(uint32_t dia, CQHArqBufferCupom* buffer) {
    if (buffer->ExisteArquivo(kArquivoCabecalho, static_cast<int32_t>(dia), true) == 0) return 0;
    // A read never makes a missing file of the day: a day that lost one
    // fails to open, and the base stays as it was.
    buffer->SemCriacao = true;
    if (const long r = buffer->AbrirPeriodo(static_cast<int32_t>(dia), 'L', true); r < 0) return r;
    return 1;
}

// A filter field of zero sets no condition, and all conditions that are set must hold. The header
// tests come first because they need no further reading; the product test reads items, so the
// buffer must have the coupon's day open.
bool CServidorCupomFiscal::VerificaFiltro(const _REG_QH_FILTRO_CUPOMPS& f,
                                          const _REG_QH_POSICAO_CUPOMPS& posicao,
                                          const REG_QH_CUPOM& reg,
                                          CQHArqBufferCupom* buffer) const {
    // Excluded coupons and those of a filial that ExisteFilial does not accept are dropped before
    // the filter is looked at, so no filter can bring them back.
    if (reg.Excluido != 0) return false;
    if (!ExisteFilial(reg.PonteiroFilial)) return false;
    if (f.Posicao != 0 && posicao.Posicao != f.Posicao) return false;
    if (f.DataPosicao != 0 && posicao.DataPosicao != f.DataPosicao) return false;
    if (f.NumeroCOOInicial != 0 && reg.NumeroCOO < f.NumeroCOOInicial) return false;
    if (f.NumeroCOOFinal != 0 && reg.NumeroCOO > f.NumeroCOOFinal) return false;
    if (f.PonteiroEmissorECF != 0 && reg.PonteiroEmissorECF != f.PonteiroEmissorECF) return false;
    if (f.NumeroCCF != 0 && reg.NumeroCCF != f.NumeroCCF) return false;
    if (f.NumeroGNF != 0 && reg.NumeroGNF != f.NumeroGNF) return false;
    if (f.DataMovimentacaoInicial != 0 && reg.DataMovimentacao < f.DataMovimentacaoInicial) {
        return false;
    }
    if (f.DataMovimentacaoFinal != 0 && reg.DataMovimentacao > f.DataMovimentacaoFinal)
        return false;
    if (f.DataEmissaoInicial != 0 && reg.DataEmissao < f.DataEmissaoInicial) return false;
    if (f.DataEmissaoFinal != 0 && reg.DataEmissao > f.DataEmissaoFinal) return false;
    if (f.PonteiroCliente != 0 && reg.PonteiroCliente != f.PonteiroCliente) return false;
    if (f.PonteiroVendedor != 0 && reg.PonteiroVendedor != f.PonteiroVendedor) return false;
    if (f.PonteiroFilial != 0 && reg.PonteiroFilial != f.PonteiroFilial) return false;
    if (f.PonteiroTabelaPrecoProduto != 0 &&
        reg.PonteiroTabelaPrecoProduto != f.PonteiroTabelaPrecoProduto) {
        return false;
    }
    if (f.PonteiroTabelaPrecoServico != 0 &&
        reg.PonteiroTabelaPrecoServico != f.PonteiroTabelaPrecoServico) {
        return false;
    }
    if (f.ChaveCompostaPVDAV != 0 && reg.ChaveCompostaPVDAV != f.ChaveCompostaPVDAV) return false;
    if (f.ChaveQuemGerou != 0 && reg.ChaveQuemGerou != f.ChaveQuemGerou) return false;
    // One shared bit is enough here: a filter of 6 accepts an origin of 2 and rejects an origin of
    // 1.
    if (f.TipoOrigem != 0 && (reg.TipoOrigem & f.TipoOrigem) == 0) return false;
    // This works the other way round from TipoOrigem: no bit of the record may lie outside the
    // filter. With a filter of 5, a Situacao of 4 passes, while 6 fails because of its bit 2.
    if (f.Situacao != 0 && (reg.Situacao & ~f.Situacao) != 0) return false;
    if (f.SomenteNaoIntegradoBaseCentral != 0 && reg.IntegradoBaseCentral != 0) return false;
    // Bit 1 asks for stock pending and bit 2 for finance pending, and either one suffices. With 3,
    // a coupon whose stock is integrated but whose finance is not still passes; with 1 it is
    // rejected.
    if (f.IntegracaoPendente != 0) {
        const bool estoque = (f.IntegracaoPendente & 1) != 0 && reg.IntegradoEstoque == 0;
        const bool financeiro = (f.IntegracaoPendente & 2) != 0 && reg.IntegradoFinanceiro == 0;
        if (!estoque && !financeiro) return false;
    }
    // This block decides the result by itself, so any new condition has to go above it. The items
    // lie in consecutive records from PonteiroItem on, and one item carrying either product is
    // enough.
    if (f.PonteiroProdutoServico1 != 0 || f.PonteiroProdutoServico2 != 0) {
        if (reg.PonteiroItem == 0) return false;
        for (uint32_t i = 0; i < reg.QuantidadeItem; ++i) {
            REG_QH_CUPOM_ITEM item;
            if (buffer->ArqCupomItem.LeRegistro(int64_t{reg.PonteiroItem} + i, &item) != 0) {
                return false;
            }
            if (item.PonteiroProdutoServicoChave == f.PonteiroProdutoServico1 ||
                item.PonteiroProdutoServicoChave == f.PonteiroProdutoServico2) {
                return true;
            }
        }
        return false;
    }
    return true;
}

// Collects the positions of the matching coupons, by day and then by record number within the day.
// The result is emptied first, so an early error return leaves a null list. On success the list
// belongs to the caller, who gives it back through LiberaLista.
long CServidorCupomFiscal::BuscaPonteiros(_REG_QH_FILTRO_CUPOMPS filtro,
                                          _REG_QH_LISTA_POSICAO_CUPOMPS* resultado) {
    resultado->Quantidade = 0;
    resultado->Lista = nullptr;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferCupom buffer;
    long status = InicializaBuffer(&buffer);
    if (status < 0) return status;

    // Only the days the filter can accept are walked.
    uint32_t inicio = filtro.DataMovimentacaoInicial != 0 ? filtro.DataMovimentacaoInicial
                                                          : dias_movimento::kPrimeiroDia;
    uint32_t fim = filtro.DataMovimentacaoFinal != 0 ? filtro.DataMovimentacaoFinal
                                                     : dias_movimento::kUltimoDia;
    // A given day is intersected with the movement range. For 20260101 to 20261231 and day
    // 20260315 both ends become 20260315; for a range ending 20260131 the start passes the end,
    // and no day is left to accept.
    if (filtro.DataPosicao != 0) {
        inicio = std::max(inicio, filtro.DataPosicao);
        fim = std::min(fim, filtro.DataPosicao);
    }
    // The walk is bounded by the day of the file, so a coupon stored under a day outside the range
    // is not found, whatever movement date its record carries.
    const std::vector<uint32_t> dias = dias_movimento::DiasComArquivo(
        buffer.Arquivos.GetArqCupomCupom(buffer.Replicado, false), inicio, fim);

    // The number of hits is known only after the last day, so they are gathered here and the
    // result is allocated once at its exact size. An error midway thus has no partial list to
    // undo.
    std::vector<_REG_QH_POSICAO_CUPOMPS> achados;
    for (const uint32_t dia : dias) {
        const long aberto = AbreDiaLeitura(dia, &buffer);
        if (aberto < 0) return aberto;
        if (aberto == 0) continue;
        // Once a day is open the search ends with 0. If none could be opened, the caller gets the
        // non-negative status InicializaBuffer returned.
        status = 0;
        const int64_t quantidade = buffer.ArqCupomCupom.GetQuantidadeRegistros();
        // Records are numbered from 1, and that number together with the day is the coupon's
        // position.
        for (int64_t i = 1; i <= quantidade; ++i) {
            REG_QH_CUPOM reg;
            if (const int e = buffer.ArqCupomCupom.LeRegistro(i, &reg); e != 0) {
                return StatusArquivo(e);
            }
            _REG_QH_POSICAO_CUPOMPS posicao{};
            posicao.DataPosicao = dia;
            posicao.Posicao = static_cast<uint32_t>(i);
            if (VerificaFiltro(filtro, posicao, reg, &buffer)) achados.push_back(posicao);
        }
    }

    if (const long r = AlocaLista(resultado, static_cast<uint32_t>(achados.size())); r < 0)
        return r;
    // With no hits this copies nothing, so Lista is not written through.
    std::copy(achados.begin(), achados.end(), resultado->Lista);
    return status;
}

// Drops both kept buffers before the base class finalises, so neither outlives the initialised
// state it was set up in.
long CServidorCupomFiscal::OnFinaliza() {
    m_leitura.reset();
    m_gravacao.reset();
    return CServidorDocumentos::OnFinaliza();
}

// Lends the shared read buffer and creates it on first use. It stays owned by m_leitura, so
// callers must not free it, and a pointer kept from an earlier call is invalid after a reset.
long CServidorCupomFiscal::BufferLeitura(CQHArqBufferCupom** buffer) {
    *buffer = nullptr;
    if (!m_leitura) {
        auto novo = std::make_unique<CQHArqBufferCupom>();
        if (const long r = InicializaBuffer(novo.get()); r < 0) return r;
        // Stored only after InicializaBuffer succeeded; a failed attempt leaves m_leitura empty
        // and the next call starts afresh.
        m_leitura = std::move(novo);
    }
    *buffer = m_leitura.get();
    return 0;
}

// The result for posicoes[i] goes to cupons[i], so both arrays need quantidade elements. An
// element whose day has no header file is left untouched, and the caller can recognise it only if
// the array came in zeroed. After an error the elements before the failing one are already loaded
// and still own their lists.
long CServidorCupomFiscal::LePonteiros(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                       _REG_QH_CUPOMPS* cupons, uint32_t flags) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferCupom* buffer = nullptr;
    long status = BufferLeitura(&buffer);
    if (status < 0) return status;
    for (uint32_t i = 0; i < quantidade; ++i) {
        const long aberto = AbreDiaLeitura(posicoes[i].DataPosicao, buffer);
        if (aberto == 0) continue;
        if (aberto > 0) status = LeCupomFiscal(posicoes[i], &cupons[i], flags, buffer);
        // The day status is tested as well as the read status, because after a failed opening
        // status still holds the value of the previous coupon.
        if (aberto < 0 || status < 0) {
            // A failure leaves nothing open behind for the next call.
            m_leitura.reset();
            return aberto < 0 ? aberto : status;
        }
    }
    // Closed between calls, so no file is held and the next call opens each
    // by name and reads what stands there then; the caches stay allocated.
    buffer->EsqueceJanelasDia();
    buffer->Fechar();
    return status;
}

// Reads like LePonteiros but stops once the loaded coupons reach a size budget. lidos tells how
// many positions were dealt with, so a caller can go on from posicoes[lidos].
long CServidorCupomFiscal::LeLote(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                  _REG_QH_CUPOMPS* cupons, uint32_t flags, uint32_t orcamento,
                                  uint32_t* lidos) {
    *lidos = 0;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferCupom* buffer = nullptr;
    long status = BufferLeitura(&buffer);
    if (status < 0) return status;
    // The caller's budget can lower the limit but not raise it above kOrcamentoMaximoLote.
    const uint64_t limite = std::min(orcamento, kOrcamentoMaximoLote);
    uint64_t bytes = 0;
    long aberto = 0;
    // The size is tested before each read, so the last coupon may go over the limit. With a limit
    // of 1000 and coupons of 600 bytes, the second is still read at 600, the third is not at 1200,
    // and lidos is 2. The first is read even with a budget of 0, so a caller that resumes always
    // advances.
    for (uint32_t i = 0; i < quantidade && (i == 0 || bytes < limite); ++i) {
        // Positions come grouped by day: the day is looked for once a run.
        if (i == 0 || posicoes[i].DataPosicao != posicoes[i - 1].DataPosicao)
            aberto = AbreDiaLeitura(posicoes[i].DataPosicao, buffer);
        *lidos = i + 1;
        // For a day without a header file nothing is read, yet the position counts in lidos and
        // the element is still measured below. The array must therefore come in zeroed, or
        // TamanhoLido would follow stray pointers.
        if (aberto > 0) status = LeCupomFiscal(posicoes[i], &cupons[i], flags, buffer);
        // On this path lidos already includes the position that failed.
        if (aberto < 0 || status < 0) {
            m_leitura.reset();
            return aberto < 0 ? aberto : status;
        }
        bytes += TamanhoLido(cupons[i]);
    }
    // As LePonteiros: nothing held open between calls.
    buffer->EsqueceJanelasDia();
    buffer->Fechar();
    return status;
}

// Adds up the structures and texts attached to one coupon, as the measure for LeLote's budget. A
// list is tested for null before its count is used, because a count may be present for a part that
// the flags left unloaded. A coupon with nothing but a 12 byte message counts as sizeof c + 12.
uint64_t CServidorCupomFiscal::TamanhoLido(const _REG_QH_CUPOMPS& c) {
    uint64_t n = sizeof c + c.TamanhoMensagem + c.TamanhoMD5_Emissor;
    for (uint32_t i = 0; c.ListaItem != nullptr && i < c.QuantidadeItem; ++i) {
        const _REG_QH_CUPOM_ITEMPS& item = c.ListaItem[i];
        n += sizeof item + item.TamanhoComplemento +
             (item.ListaLote != nullptr ? item.QuantidadeLote * sizeof *item.ListaLote : 0);
    }
    for (uint32_t i = 0; c.ListaPagamento != nullptr && i < c.QuantidadePagamento; ++i) {
        const _REG_QH_CUPOM_PAGAMENTOPS& p = c.ListaPagamento[i];
        n += sizeof p;
        // The count is widened first so that the product is formed in 64 bits even where size_t is
        // narrower.
        if (p.ListaParcela != nullptr) n += uint64_t{p.QuantidadeParcela} * sizeof *p.ListaParcela;
        for (uint32_t f = 0; p.ListaFormaPagamento != nullptr && f < p.QuantidadeFormaPagamento;
             ++f) {
            const _REG_QH_CUPOM_FORMA_PAGAMENTOPS& forma = p.ListaFormaPagamento[f];
            n += sizeof forma;
            if (forma.ListaIndiceParcela != nullptr)
                n += uint64_t{forma.QuantidadeIndiceParcela} * sizeof *forma.ListaIndiceParcela;
            if (forma.ListaDadosTEF != nullptr)
                n += uint64_t{forma.QuantidadeDadosTEF} * sizeof *forma.ListaDadosTEF;
            for (uint32_t q = 0;
                 forma.ListaDadosCheque != nullptr && q < forma.QuantidadeDadosCheque; ++q) {
                const _REG_QH_CUPOM_CHEQUEPS& cheque = forma.ListaDadosCheque[q];
                n += sizeof cheque + cheque.TamanhoMensagem + cheque.TamanhoNomeTitular +
                     cheque.TamanhoNomeFavorecido;
            }
        }
    }
    for (uint32_t i = 0; c.ListaCliente != nullptr && i < c.QuantidadeCliente; ++i) {
        const _REG_QH_CUPOM_DADOS_CLIENTEPS& d = c.ListaCliente[i];
        n += sizeof d + d.TamanhoNomeCliente + d.TamanhoEnderecoCliente + d.TamanhoBairroCliente +
             d.TamanhoComplementoCliente + d.TamanhoMunicipioCliente;
    }
    if (c.ListaNotaFiscal != nullptr) n += c.QuantidadeNotaFiscal * sizeof *c.ListaNotaFiscal;
    if (c.ListaItemEspelho != nullptr)
        n += uint64_t{c.QuantidadeItemEspelho} * sizeof *c.ListaItemEspelho;
    return n;
}

// Searches first and reads afterwards. The list of positions is only an intermediate and is
// released on each way out, while the coupons pass to the caller, who frees them with
// LiberaListaCupomFiscal.
long CServidorCupomFiscal::BuscaCupomFiscal(_REG_QH_FILTRO_CUPOMPS filtro,
                                            _REG_QH_LISTA_CUPOMPS* resultado, uint32_t flags) {
    resultado->Quantidade = 0;
    resultado->Lista = nullptr;
    _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
    if (const long r = BuscaPonteiros(filtro, &posicoes); r < 0) {
        LiberaLista(&posicoes);
        return r;
    }
    const long alocacao = AlocaLista(resultado, posicoes.Quantidade);
    if (alocacao < 0) {
        LiberaLista(&posicoes);
        return alocacao;
    }
    // The filter is not applied again here, so a coupon altered since the search is returned as it
    // stands at the moment of reading.
    const long status = LePonteiros(posicoes.Quantidade, posicoes.Lista, resultado->Lista, flags);
    LiberaLista(&posicoes);
    if (status < 0) {
        // What the failed read attached stays with the records it read.
        LiberaListaCupomFiscal(resultado);
    }
    return status;
}

// Finds the last record of one ECF on or before the given day. Finding none is no error: the
// result is 0 with cupom zeroed, so callers must look at cupom->Posicao, which is never 0 for a
// coupon that was found.
long CServidorCupomFiscal::LeUltimoCupomFiscalEmitido(uint32_t data, uint32_t ecf,
                                                      _REG_QH_CUPOMPS* cupom, uint32_t flags) {
    std::memset(cupom, 0, sizeof *cupom);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferCupom buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;

    const std::vector<uint32_t> dias = dias_movimento::DiasComArquivo(
        buffer.Arquivos.GetArqCupomCupom(buffer.Replicado, false), dias_movimento::kPrimeiroDia,
        data);
    // Days are taken from the newest back, and the first one with a match ends the search. With
    // files for 20260301, 20260305 and 20260309 and data 20260306, it begins at 20260305.
    for (auto d = dias.rbegin(); d != dias.rend(); ++d) {
        const uint32_t dia = *d;
        const long aberto = AbreDiaLeitura(dia, &buffer);
        if (aberto < 0) return aberto;
        if (aberto == 0) continue;
        const int64_t quantidade = buffer.ArqCupomCupom.GetQuantidadeRegistros();
        int64_t ultimo = 0;
        // The whole day is read forward and a later match replaces an earlier one: matches at
        // records 2 and 5 give 5. The comparison uses PonteiroEmissorECF alone.
        for (int64_t i = 1; i <= quantidade; ++i) {
            REG_QH_CUPOM reg;
            if (const int e = buffer.ArqCupomCupom.LeRegistro(i, &reg); e != 0) {
                return StatusArquivo(e);
            }
            if (reg.PonteiroEmissorECF == ecf) ultimo = i;
        }
        if (ultimo != 0) {
            _REG_QH_POSICAO_CUPOMPS posicao{};
            posicao.DataPosicao = dia;
            posicao.Posicao = static_cast<uint32_t>(ultimo);
            // The day is still open in this buffer, so the coupon can be loaded without opening it
            // again.
            return LeCupomFiscal(posicao, cupom, flags, &buffer);
        }
    }
    return 0;
}

// Loads one coupon from the day currently open in the buffer; the caller must have opened
// posicao.DataPosicao, since the day is not checked here. A part is read only when its flag is set
// and the header points to a record, a pointer of 0 meaning there is none.
long CServidorCupomFiscal::LeCupomFiscal(const _REG_QH_POSICAO_CUPOMPS& posicao,
                                         _REG_QH_CUPOMPS* cupom, uint32_t flags,
                                         CQHArqBufferCupom* buffer) {
    REG_QH_CUPOM reg;
    if (const int e = buffer->ArqCupomCupom.LeRegistro(posicao.Posicao, &reg); e != 0) {
        return StatusArquivo(e);
    }
    RegToPs(reg, cupom);
    // The address comes from the position asked for, not from the record, and is set after RegToPs
    // has filled the structure.
    cupom->Posicao = posicao.Posicao;
    cupom->DataPosicao = posicao.DataPosicao;
    cupom->ChaveCompostaCupomFiscal = ChaveCupom(posicao.DataPosicao, posicao.Posicao);

    if ((flags & kLeItens) != 0 && reg.PonteiroItem != 0) {
        if (const long r = LeItemCupomFiscal(reg, cupom, flags, buffer); r < 0) return r;
    }
    if ((flags & kLePagamentos) != 0 && reg.PonteiroPagamento != 0) {
        if (const long r = LePagamentoCupomFiscal(reg, cupom, flags, buffer); r < 0) return r;
    }
    if ((flags & kLeCliente) != 0 && reg.PonteiroDadosCliente != 0) {
        if (const long r = LeClienteCupomFiscal(reg, cupom, buffer); r < 0) return r;
    }
    if ((flags & kLeNotaFiscal) != 0 && reg.PonteiroNotaFiscal != 0) {
        if (const long r = LeNotaFiscalCupomFiscal(reg, cupom, buffer); r < 0) return r;
    }
    if ((flags & kLeMensagem) != 0 && reg.PonteiroMensagem != 0) {
        char* texto = nullptr;
        uint32_t tamanho = 0;
        const long r = LeArquivoDinamicoCupomFiscal(reg.PonteiroMensagem, &texto, &tamanho, buffer);
        // Assigned before the status is tested, which does no harm: a failed text read hands back
        // null and 0.
        cupom->Mensagem = texto;
        cupom->TamanhoMensagem = tamanho;
        if (r < 0) return r;
    }
    if ((flags & kLeEspelho) != 0 && reg.PonteiroItemEspelho != 0) {
        if (const long r = LeEspelhoCupomFiscal(reg, cupom, buffer); r < 0) return r;
    }
    if ((flags & kLeMD5Emissor) != 0 && reg.PonteiroMD5Emissor != 0) {
        char* texto = nullptr;
        uint32_t tamanho = 0;
        const long r =
            LeArquivoDinamicoCupomFiscal(reg.PonteiroMD5Emissor, &texto, &tamanho, buffer);
        cupom->MD5_Emissor = texto;
        cupom->TamanhoMD5_Emissor = tamanho;
        if (r < 0) return r;
    }
    return 0;
}

// Loads the items, which lie in consecutive records: a pointer of 10 and a quantity of 3 read
// records 10, 11 and 12.
long CServidorCupomFiscal::LeItemCupomFiscal(const REG_QH_CUPOM& reg, _REG_QH_CUPOMPS* cupom,
                                             uint32_t flags, CQHArqBufferCupom* buffer) {
    const uint32_t n = reg.QuantidadeItem;
    _REG_QH_CUPOM_ITEMPS* itens = NovoArray<_REG_QH_CUPOM_ITEMPS>(n);
    if (n != 0 && itens == nullptr) return E_OUTOFMEMORY;
    // The zeroed array and its count are attached before anything is read into it. If item 3 of 5
    // fails, the coupon still owns all five elements, the unread ones empty, and can be released
    // as usual.
    cupom->ListaItem = itens;
    cupom->QuantidadeItem = n;
    for (uint32_t i = 0; i < n; ++i) {
        REG_QH_CUPOM_ITEM disco;
        // The pointer is widened to 64 bits before the index is added, so the sum cannot wrap at
        // 32 bits.
        if (const int e = buffer->ArqCupomItem.LeRegistro(int64_t{reg.PonteiroItem} + i, &disco);
            e != 0) {
            return StatusArquivo(e);
        }
        _REG_QH_CUPOM_ITEMPS& item = itens[i];
        RegToPs(disco, &item);
        if ((flags & kLeLote) != 0 && disco.PonteiroLote != 0) {
            REG_QH_CUPOM_ITEM_LOTE lote;
            if (const int e = buffer->ArqCupomItemLote.LeRegistro(disco.PonteiroLote, &lote);
                e != 0) {
                return StatusArquivo(e);
            }
            // Allocated only after the lot was read, so a failed read leaves nothing behind. The
            // item points to a single lot, but it is made as an array of one, like the other
            // lists, because array new needs the matching array delete.
            auto* lista = NovoArray<_REG_QH_CUPOM_ITEM_LOTEPS>(1);
            if (lista == nullptr) return E_OUTOFMEMORY;
            RegToPs(lote, lista);
            item.ListaLote = lista;
            item.QuantidadeLote = 1;
        }
        if ((flags & kLeComplemento) != 0 && disco.PonteiroComplemento != 0) {
            char* texto = nullptr;
            uint32_t tamanho = 0;
            const long r =
                LeArquivoDinamicoCupomFiscal(disco.PonteiroComplemento, &texto, &tamanho, buffer);
            item.Complemento = texto;
            item.TamanhoComplemento = tamanho;
            if (r < 0) return r;
        }
    }
    return 0;
}

// Loads the consecutive payment records and, for each, the instalments and payment forms the flags
// ask for. As with the items, a list is attached to its owner before it is filled, so an error
// leaves a tree that can still be released.
long CServidorCupomFiscal::LePagamentoCupomFiscal(const REG_QH_CUPOM& reg, _REG_QH_CUPOMPS* cupom,
                                                  uint32_t flags, CQHArqBufferCupom* buffer) {
    const uint32_t n = reg.QuantidadePagamento;
    auto* pagamentos = NovoArray<_REG_QH_CUPOM_PAGAMENTOPS>(n);
    if (n != 0 && pagamentos == nullptr) return E_OUTOFMEMORY;
    cupom->ListaPagamento = pagamentos;
    cupom->QuantidadePagamento = n;
    for (uint32_t i = 0; i < n; ++i) {
        REG_QH_CUPOM_PAGAMENTO disco;
        const int e =
            buffer->ArqCupomPagamento.LeRegistro(int64_t{reg.PonteiroPagamento} + i, &disco);
        if (e != 0) return StatusArquivo(e);
        _REG_QH_CUPOM_PAGAMENTOPS& pagamento = pagamentos[i];
        RegToPs(disco, &pagamento);
        if ((flags & kLeParcelas) != 0 && disco.PonteiroParcela != 0) {
            const uint32_t q = disco.QuantidadeParcela;
            auto* parcelas = NovoArray<_REG_QH_CUPOM_PARCELAPS>(q);
            if (q != 0 && parcelas == nullptr) return E_OUTOFMEMORY;
            // Only the list is set here; the count beside it remains as RegToPs left it.
            pagamento.ListaParcela = parcelas;
            for (uint32_t p = 0; p < q; ++p) {
                REG_QH_CUPOM_PARCELA parcela;
                const int ep = buffer->ArqCupomParcela.LeRegistro(
                    int64_t{disco.PonteiroParcela} + p, &parcela);
                if (ep != 0) return StatusArquivo(ep);
                RegToPs(parcela, &parcelas[p]);
            }
        }
        // Forms need both flags: this code is reached only through kLePagamentos, and
        // kLeFormasPagamento adds the next level.
        if ((flags & kLeFormasPagamento) != 0 && disco.PonteiroListaFormaPagamento != 0) {
            if (const long r = LeFormaPagamentoCupomFiscal(disco, &pagamento, flags, buffer);
                r < 0) {
                return r;
            }
        }
    }
    return 0;
}

// Loads the forms of one payment together with their instalment indices, TEF records and cheque.
// Indices and TEF records are runs with a stored quantity; the cheque is one record.
long CServidorCupomFiscal::LeFormaPagamentoCupomFiscal(const REG_QH_CUPOM_PAGAMENTO& reg,
                                                       _REG_QH_CUPOM_PAGAMENTOPS* pagamento,
                                                       uint32_t flags, CQHArqBufferCupom* buffer) {
    const uint32_t n = reg.QuantidadeFormaPagamento;
    auto* formas = NovoArray<_REG_QH_CUPOM_FORMA_PAGAMENTOPS>(n);
    if (n != 0 && formas == nullptr) return E_OUTOFMEMORY;
    // The form count is not set here, so it too stays as RegToPs left it.
    pagamento->ListaFormaPagamento = formas;
    for (uint32_t f = 0; f < n; ++f) {
        REG_QH_CUPOM_FORMA_PAGAMENTO disco;
        const int e = buffer->ArqCupomFormaPagto.LeRegistro(
            int64_t{reg.PonteiroListaFormaPagamento} + f, &disco);
        if (e != 0) return StatusArquivo(e);
        _REG_QH_CUPOM_FORMA_PAGAMENTOPS& forma = formas[f];
        RegToPs(disco, &forma);
        if ((flags & kLeIndicesParcela) != 0 && disco.PonteiroIndiceParcela != 0) {
            const uint32_t q = disco.QuantidadeIndiceParcela;
            auto* indices = NovoArray<_REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS>(q);
            if (q != 0 && indices == nullptr) return E_OUTOFMEMORY;
            forma.ListaIndiceParcela = indices;
            for (uint32_t i = 0; i < q; ++i) {
                REG_QH_CUPOM_INDICE_PARCELA_PAGTO indice;
                const int ei = buffer->ArqCupomIndiceParcelaPagto.LeRegistro(
                    int64_t{disco.PonteiroIndiceParcela} + i, &indice);
                if (ei != 0) return StatusArquivo(ei);
                RegToPs(indice, &indices[i]);
            }
        }
        if ((flags & kLeTEF) != 0 && disco.PonteiroDadosTEF != 0) {
            const uint32_t q = disco.QuantidadeDadosTEF;
            auto* transacoes = NovoArray<_REG_QH_CUPOM_TEFPS>(q);
            if (q != 0 && transacoes == nullptr) return E_OUTOFMEMORY;
            // Attached before the loop, so the records read before a failure still have an owner.
            forma.ListaDadosTEF = transacoes;
            for (uint32_t i = 0; i < q; ++i) {
                REG_QH_CUPOM_TEF tef;
                const int et =
                    buffer->ArqCupomTEF.LeRegistro(int64_t{disco.PonteiroDadosTEF} + i, &tef);
                if (et != 0) return StatusArquivo(et);
                RegToPs(tef, &transacoes[i]);
            }
        }
        if ((flags & kLeCheque) != 0 && disco.PonteiroDadosCheque != 0) {
            REG_QH_CUPOM_CHEQUE cheque;
            const int ec = buffer->ArqCupomCheque.LeRegistro(disco.PonteiroDadosCheque, &cheque);
            if (ec != 0) return StatusArquivo(ec);
            auto* lista = NovoArray<_REG_QH_CUPOM_CHEQUEPS>(1);
            if (lista == nullptr) return E_OUTOFMEMORY;
            forma.ListaDadosCheque = lista;
            // Here the count has to be set by hand, since the disk record only holds a pointer to
            // the one cheque.
            forma.QuantidadeDadosCheque = 1;
            RegToPs(cheque, lista);
            // Keeps the cheque's record number in the day's cheque file, so that it can be
            // addressed later without going through the coupon.
            lista->PosicaoCheque = disco.PonteiroDadosCheque;
            // Each row ties a text position on disk to the two members that receive the text and
            // its size. A further text takes one more row and no change to the loop.
            const struct {
                uint64_t posicao;
                char* _REG_QH_CUPOM_CHEQUEPS::*texto;
                uint32_t _REG_QH_CUPOM_CHEQUEPS::*tamanho;
            } textos[] = {
                {cheque.PonteiroMensagem, &_REG_QH_CUPOM_CHEQUEPS::Mensagem,
                 &_REG_QH_CUPOM_CHEQUEPS::TamanhoMensagem},
                {cheque.PonteiroNomeTitular, &_REG_QH_CUPOM_CHEQUEPS::NomeTitular,
                 &_REG_QH_CUPOM_CHEQUEPS::TamanhoNomeTitular},
                {cheque.PonteiroNomeFavorecido, &_REG_QH_CUPOM_CHEQUEPS::NomeFavorecido,
                 &_REG_QH_CUPOM_CHEQUEPS::TamanhoNomeFavorecido},
            };
            for (const auto& t : textos) {
                char* texto = nullptr;
                uint32_t tamanho = 0;
                const long r = LeArquivoDinamicoCupomFiscal(t.posicao, &texto, &tamanho, buffer);
                // Stored before the error test so that texts read so far belong to the cheque,
                // which is already attached to its form. A position of 0 gives null and size 0.
                lista->*t.texto = texto;
                lista->*t.tamanho = tamanho;
                if (r < 0) return r;
            }
        }
    }
    return 0;
}

// Loads the single client record and its texts. The record is read before the structure is
// allocated, and the structure is attached before the texts are read, so no error path loses
// memory.
long CServidorCupomFiscal::LeClienteCupomFiscal(const REG_QH_CUPOM& reg, _REG_QH_CUPOMPS* cupom,
                                                CQHArqBufferCupom* buffer) {
    REG_QH_CUPOM_DADOS_CLIENTE disco;
    if (const int e = buffer->ArqCupomDadosCliente.LeRegistro(reg.PonteiroDadosCliente, &disco);
        e != 0) {
        return StatusArquivo(e);
    }
    auto* cliente = NovoArray<_REG_QH_CUPOM_DADOS_CLIENTEPS>(1);
    if (cliente == nullptr) return E_OUTOFMEMORY;
    RegToPs(disco, cliente);
    cupom->ListaCliente = cliente;
    cupom->QuantidadeCliente = 1;
    // Same scheme as for the cheque: one row for each text, with its disk position and the members
    // for pointer and size.
    const struct {
        uint64_t posicao;
        char* _REG_QH_CUPOM_DADOS_CLIENTEPS::*texto;
        uint32_t _REG_QH_CUPOM_DADOS_CLIENTEPS::*tamanho;
    } textos[] = {
        {disco.PonteiroNomeCliente, &_REG_QH_CUPOM_DADOS_CLIENTEPS::NomeCliente,
         &_REG_QH_CUPOM_DADOS_CLIENTEPS::TamanhoNomeCliente},
        {disco.PonteiroEnderecoCliente, &_REG_QH_CUPOM_DADOS_CLIENTEPS::EnderecoCliente,
         &_REG_QH_CUPOM_DADOS_CLIENTEPS::TamanhoEnderecoCliente},
        {disco.PonteiroBairroCliente, &_REG_QH_CUPOM_DADOS_CLIENTEPS::BairroCliente,
         &_REG_QH_CUPOM_DADOS_CLIENTEPS::TamanhoBairroCliente},
        {disco.PonteiroComplementoCliente, &_REG_QH_CUPOM_DADOS_CLIENTEPS::ComplementoCliente,
         &_REG_QH_CUPOM_DADOS_CLIENTEPS::TamanhoComplementoCliente},
        {disco.PonteiroMunicipioCliente, &_REG_QH_CUPOM_DADOS_CLIENTEPS::MunicipioCliente,
         &_REG_QH_CUPOM_DADOS_CLIENTEPS::TamanhoMunicipioCliente},
    };
    for (const auto& t : textos) {
        char* texto = nullptr;
        uint32_t tamanho = 0;
        const long r = LeArquivoDinamicoCupomFiscal(t.posicao, &texto, &tamanho, buffer);
        cliente->*t.texto = texto;
        cliente->*t.tamanho = tamanho;
        // Stops at the first text that fails; the members of the remaining rows stay null and zero
        // from the allocation.
        if (r < 0) return r;
    }
    return 0;
}

// Reads just the one record the header points to. When a coupon was linked more than once, earlier
// nota records remain in the day file but do not appear in the list.
long CServidorCupomFiscal::LeNotaFiscalCupomFiscal(const REG_QH_CUPOM& reg, _REG_QH_CUPOMPS* cupom,
                                                   CQHArqBufferCupom* buffer) {
    REG_QH_CUPOM_NOTA_FISCAL disco;
    if (const int e = buffer->ArqCupomNotaFiscal.LeRegistro(reg.PonteiroNotaFiscal, &disco);
        e != 0) {
        return StatusArquivo(e);
    }
    auto* nota = NovoArray<_REG_QH_CUPOM_NOTA_FISCALPS>(1);
    if (nota == nullptr) return E_OUTOFMEMORY;
    RegToPs(disco, nota);
    cupom->ListaNotaFiscal = nota;
    cupom->QuantidadeNotaFiscal = 1;
    return 0;
}

// Loads the consecutive espelho records from PonteiroItemEspelho on, with array and count attached
// before the first read, as for the items.
long CServidorCupomFiscal::LeEspelhoCupomFiscal(const REG_QH_CUPOM& reg, _REG_QH_CUPOMPS* cupom,
                                                CQHArqBufferCupom* buffer) {
    const uint32_t n = reg.QuantidadeItemEspelho;
    auto* linhas = NovoArray<_REG_QH_CUPOM_ESPELHOPS>(n);
    if (n != 0 && linhas == nullptr) return E_OUTOFMEMORY;
    cupom->ListaItemEspelho = linhas;
    cupom->QuantidadeItemEspelho = n;
    for (uint32_t i = 0; i < n; ++i) {
        REG_QH_CUPOM_ESPELHO disco;
        const int e =
            buffer->ArqCupomEspelho.LeRegistro(int64_t{reg.PonteiroItemEspelho} + i, &disco);
        if (e != 0) return StatusArquivo(e);
        RegToPs(disco, &linhas[i]);
    }
    return 0;
}

// Returns a text as a new zero-terminated copy that the caller owns and must free with delete[].
// The size includes the terminator, so "ABC" gives 4. A stored empty text gives a valid pointer
// and size 1, which differs from no text at all, null and size 0.
long CServidorCupomFiscal::LeArquivoDinamicoCupomFiscal(uint64_t posicao, char** texto,
                                                        uint32_t* tamanho,
                                                        CQHArqBufferCupom* buffer) {
    *texto = nullptr;
    *tamanho = 0;
    // Zero means no text. A value with the top bit set would turn negative as a record position,
    // and it is likewise treated as no text, not as an error.
    if (posicao == 0 || static_cast<int64_t>(posicao) < 0) return 0;
    const int64_t onde = static_cast<int64_t>(posicao);
    const uint16_t comprimento = buffer->ArqCupomTexto.LeTamanhoRegistro(onde);
    // The pointer promised a text, so a length of 0 is reported as a file error and not passed on
    // as an empty text.
    if (comprimento == 0) return StatusArquivo(16012);
    // The whole record is read into a buffer of its stored length, which is 16 bits wide and so at
    // most 65535 bytes.
    std::vector<char> registro(comprimento);
    if (const int e = buffer->ArqCupomTexto.LeRegistro(onde, registro.data(), registro.size());
        e != 0) {
        return StatusArquivo(e);
    }
    // The text ends at the first zero byte, or at the end of the record if there is none. A record
    // of A, B, 0, 0 gives n = 2 and a returned size of 3; without a zero the full length is kept.
    const size_t n = std::find(registro.begin(), registro.end(), '\0') - registro.begin();
    // One byte more than the text, because the record itself need not contain a terminator.
    char* copia = new (std::nothrow) char[n + 1];
    if (copia == nullptr) return E_OUTOFMEMORY;
    std::memcpy(copia, registro.data(), n);
    copia[n] = '\0';
    *texto = copia;
    *tamanho = static_cast<uint32_t>(n + 1);
    return 0;
}
