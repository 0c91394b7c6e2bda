/*
 * Finds documents by walking the monthly files and loads them, in full or in part, from their
 * keys. A search collects matching keys in BuscaPonteirosGeral, which asks VerificaFiltro about
 * each record; BuscaPVDAV then passes those keys to LePonteirosGeral, and LePonteiros enters there
 * with keys from its caller. LeDocumento follows the positions stored in the main record to items,
 * instalments, texts and log, as the flags ask. One buffer object is shared along the path and
 * holds the opened period, so AbrirPeriodo must come before the record reads.
 */
#include "vbnucleo/servidor/ServidorPVDAV.h"

// Reading and search of pre-sales, DAVs and service orders: the month walk
// with the filter, and the read of whole documents by key into interface
// records whose arrays and texts are array new.

#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferPVDAV.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/PrazoChamada.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/servidor/DiasMovimento.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// The first month that a search walks.
constexpr uint32_t kPrimeiroMes = 201201;

// Months are numbers of the form yyyymm, so December needs a carry: 201212 gives (2012 + 1) * 100
// + 1 = 201301, while 201205 simply gives 201206.
uint32_t ProximoMes(uint32_t mes) { return mes % 100 >= 12 ? (mes / 100 + 1) * 100 + 1 : mes + 1; }

// A fixed-width text up to its first zero.
std::string_view Texto(const char* campo, size_t largura) {
    // The width bounds the search, so a field filled to its end without a zero is taken whole. The
    // view points into the record and is valid only as long as the record is.
    std::string_view t(campo, largura);
    return t.substr(0, t.find('\0'));
}

// Folds only the letters A to Z. Other bytes, accented letters among them, must match exactly.
bool IguaisSemCaixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto minuscula = [](char c) {
            return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        };
        if (minuscula(a[i]) != minuscula(b[i])) return false;
    }
    return true;
}

// A filter text restricts when not empty.
template <size_t N>
bool TextoDifere(const char (&filtro)[N], const char (&registro)[N]) {
    // Both arrays share the size N, so a filter field and its record field must be declared with
    // the same width or the call does not compile.
    const std::string_view f = Texto(filtro, N);
    return !f.empty() && !IguaisSemCaixa(f, Texto(registro, N));
}

// Gives zeroed elements, so pointers inside them start as null and a partly filled array can still
// be released. Returns null instead of throwing, and single elements are also made as arrays so
// that one form of delete fits.
template <class T>
T* NovoArray(size_t quantidade) {
    return new (std::nothrow) T[quantidade]();
}

}  // namespace

long CServidorPVDAV::BuscaPonteiros(_REG_QH_FILTRO_PVDAVPS filtro,
                                    _REG_QH_LISTA_CHAVE_COMPOSTAPS* resultado) {
    if (resultado == nullptr) return E_INVALIDARG;
    std::memset(resultado, 0, sizeof *resultado);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferPVDAV buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    std::vector<uint64_t> chaves;
    if (const long r = BuscaPonteirosGeral(filtro, &chaves, &buffer); r < 0) return r;
    // No match is a success with a zero count and a null list.
    if (chaves.empty()) return 0;
    if (const long r = AlocaLista(resultado, static_cast<uint32_t>(chaves.size())); r < 0) {
        // When the list cannot be allocated the number of matches is still reported, so a negative
        // result may come with a nonzero count.
        resultado->Quantidade = static_cast<uint32_t>(chaves.size());
        return r;
    }
    std::memcpy(resultado->Lista, chaves.data(), chaves.size() * sizeof(uint64_t));
    return 0;
}

// Appends keys by ascending month and, within a month, by ascending position. On an error the
// vector may hold part of the matches; both callers here return the error without using it.
long CServidorPVDAV::BuscaPonteirosGeral(const _REG_QH_FILTRO_PVDAVPS& filtro,
                                         std::vector<uint64_t>* chaves,
                                         CQHArqBufferPVDAV* buffer) const {
    chaves->clear();
    // Dividing the day number by 100 drops the day: 20240315 becomes 202403, which can be compared
    // with the month counter.
    const uint32_t mesAtual = dias_movimento::Hoje() / 100;
    for (uint32_t mes = kPrimeiroMes; mes <= mesAtual; mes = ProximoMes(mes)) {
        // The deadline is tested for each month and again for each record, because one large month
        // could by itself outlast the call.
        if (prazo_chamada::Esgotado()) return QH_E_PRAZO_CHAMADA;
        // A month without a file is normal and is skipped, whereas a file that exists but cannot
        // be opened ends the search with an error.
        if (buffer->ExisteArquivo(0x001, static_cast<int32_t>(mes), false) == 0) continue;
        if (const long r = buffer->AbrirPeriodo(static_cast<int32_t>(mes), 'L', false); r < 0) {
            return r;
        }
        const int64_t quantidade = buffer->ArqPVDAV.GetQuantidadeRegistros();
        // Record positions start at 1, hence the inclusive upper bound. Position 0 is kept to mean
        // that there is no record.
        for (int64_t p = 1; p <= quantidade; ++p) {
            if (prazo_chamada::Esgotado()) return QH_E_PRAZO_CHAMADA;
            REG_QH_PVDAV reg;
            if (const int e = buffer->ArqPVDAV.LeRegistro(p, &reg); e != 0) return StatusArquivo(e);
            const uint64_t chave = ChavePVDAV(mes, static_cast<uint32_t>(p));
            if (VerificaFiltro(filtro, chave, reg, buffer)) chaves->push_back(chave);
        }
    }
    return 0;
}

// A record must pass every test that applies to it. A zero or empty filter field does not
// restrict, with the exception of TiposPVDAV. The tests on the main record come first, so that the
// extra read of the service-order record is made only for those that passed them.
bool CServidorPVDAV::VerificaFiltro(const _REG_QH_FILTRO_PVDAVPS& filtro, uint64_t chave,
                                    const REG_QH_PVDAV& reg, CQHArqBufferPVDAV* buffer) const {
    if (reg.Excluido != 0) return false;
    // This is a bit mask without a neutral zero: a filter with TiposPVDAV 0 matches no document,
    // so the caller must name the types it wants.
    if ((filtro.TiposPVDAV & reg.TipoPVDAV) == 0) return false;
    if (!ExisteFilial(reg.PonteiroFilial)) return false;
    if (filtro.PonteiroFilial != 0 && filtro.PonteiroFilial != reg.PonteiroFilial) return false;
    if (filtro.PonteiroVendedor != 0 && filtro.PonteiroVendedor != reg.PonteiroVendedor)
        return false;
    if (filtro.PonteiroCliente != 0 && filtro.PonteiroCliente != reg.PonteiroCliente) return false;
    // Both key limits are inclusive, since a comparison result of 0 passes either test. A limit of
    // 0 leaves that end open.
    if (filtro.ChaveCompostaInicial != 0 &&
        CQHChaveComposta::ComparaChaveComposta(filtro.ChaveCompostaInicial, chave) > 0) {
        return false;
    }
    if (filtro.ChaveCompostaFinal != 0 &&
        CQHChaveComposta::ComparaChaveComposta(filtro.ChaveCompostaFinal, chave) < 0) {
        return false;
    }
    if (filtro.DataInicialGravacao != 0 && filtro.DataInicialGravacao > reg.DataGravacao)
        return false;
    if (filtro.DataFinalGravacao != 0 && filtro.DataFinalGravacao < reg.DataGravacao) return false;
    // The three origin fields count as one group: if one is set, all three must match, zeros
    // included. A filter of pointer 5 with month 0 and module 0 accepts only a record holding
    // exactly 5, 0 and 0.
    if (filtro.PonteiroQuemGerou != 0 || filtro.MesAnoQuemGerou != 0 ||
        filtro.ModuloQuemGerou != 0) {
        if (filtro.PonteiroQuemGerou != reg.PonteiroQuemGerou ||
            filtro.MesAnoQuemGerou != reg.MesAnoQuemGerou ||
            filtro.ModuloQuemGerou != reg.ModuloQuemGerou) {
            return false;
        }
    }
    // One shared bit is enough in either mask, and exclusion wins. With included 0x05 a record in
    // situation 0x04 passes, but excluded 0x04 then rejects it.
    if (filtro.SituacaoIncluida != 0 && (filtro.SituacaoIncluida & reg.Situacao) == 0) return false;
    if (filtro.SituacaoExcluida != 0 && (filtro.SituacaoExcluida & reg.Situacao) != 0) return false;
    // The filters below describe the repaired object, so they do not restrict other documents or
    // service orders without that record. A search by plate must limit TiposPVDAV to get service
    // orders alone.
    if (reg.TipoPVDAV != CQHDadosPVDAV::kTipoDAVOS || reg.PonteiroInfoOS == 0) return true;

    REG_QH_PVDAV_INFOOS info;
    // A service-order record that cannot be read drops this document from the result; it does not
    // stop the search as a failed main record does.
    if (buffer->ArqPVDAVInfoOS.LeRegistro(reg.PonteiroInfoOS, &info) != 0) return false;
    if (filtro.TiposItemConserto != 0 && (filtro.TiposItemConserto & info.TipoItemConserto) == 0)
        return false;
    if (filtro.PonteiroMarca != 0 && filtro.PonteiroMarca != info.PonteiroMarca) return false;
    if (filtro.PonteiroModelo != 0 && filtro.PonteiroModelo != info.PonteiroModelo) return false;
    if (filtro.PonteiroEquipamento != 0 && filtro.PonteiroEquipamento != info.PonteiroEquipamento)
        return false;
    if (filtro.PonteiroProduto != 0 && filtro.PonteiroProduto != info.PonteiroProdutoChave)
        return false;
    if (filtro.Ano != 0 && filtro.Ano != info.Ano) return false;
    if (TextoDifere(filtro.Placa, info.Placa)) return false;
    if (TextoDifere(filtro.Renavam, info.Renavam)) return false;
    if (TextoDifere(filtro.NumeroSerie, info.NumeroSerie)) return false;
    return true;
}

// Searches and loads with the same buffer. If loading fails, the list stays in resultado with the
// documents filled so far, next to the negative status.
long CServidorPVDAV::BuscaPVDAV(_REG_QH_FILTRO_PVDAVPS filtro, _REG_QH_LISTA_PVDAVPS* resultado,
                                uint16_t flags) {
    if (resultado == nullptr) return E_INVALIDARG;
    resultado->Quantidade = 0;
    resultado->Lista = nullptr;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferPVDAV buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    std::vector<uint64_t> chaves;
    if (const long r = BuscaPonteirosGeral(filtro, &chaves, &buffer); r < 0) return r;
    if (chaves.empty()) return 0;
    if (const long r = AlocaLista(resultado, static_cast<uint32_t>(chaves.size())); r < 0) return r;
    return LePonteirosGeral(resultado->Quantidade, chaves.data(), resultado->Lista, &buffer, flags);
}

// The caller should pass zeroed records: keys that are skipped leave their record as it was, and
// no error tells of it.
long CServidorPVDAV::LePonteiros(uint32_t quantidade, const uint64_t* chaves,
                                 _REG_QH_PVDAVPS* documentos, uint16_t flags) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (quantidade > 0 && (chaves == nullptr || documentos == nullptr)) return E_INVALIDARG;
    // This is a test for equality, not for a bit, so the value combined with other flags takes the
    // ordinary path. Only the first key is handled here, whatever the quantity.
    if (flags == kLeFaturamento) {
        if (quantidade == 0) return E_INVALIDARG;
        return AdquirePVDAV(chaves[0], &documentos[0]);
    }
    CQHArqBufferPVDAV buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    return LePonteirosGeral(quantidade, chaves, documentos, &buffer, flags);
}

// Result i belongs to key i. A key that is zero, of another type, without period or position, or
// from a month without a file leaves a gap in the result, while a failed open or read ends the
// loop with its error.
long CServidorPVDAV::LePonteirosGeral(uint32_t quantidade, const uint64_t* chaves,
                                      _REG_QH_PVDAVPS* documentos, CQHArqBufferPVDAV* buffer,
                                      uint16_t flags) const {
    long status = 0;
    for (uint32_t i = 0; i < quantidade; ++i) {
        const uint64_t chave = chaves[i];
        if (chave == 0) continue;
        const ETipoChave tipo = CQHChaveComposta::GetTipo(chave);
        if (tipo != TipoChaveDiaria && tipo != TipoChaveMensal) continue;
        const uint64_t periodo = CQHChaveComposta::GetPeriodo(chave);
        const int64_t posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
        if (periodo == 0 || posicao == 0) continue;
        if (buffer->ExisteArquivo(0x001, static_cast<int32_t>(periodo), false) == 0) continue;
        if (const long r = buffer->AbrirPeriodo(static_cast<int32_t>(periodo), 'L', false); r < 0) {
            return r;
        }
        REG_QH_PVDAV reg;
        if (const int e = buffer->ArqPVDAV.LeRegistro(posicao, &reg); e != 0) {
            return StatusArquivo(e);
        }
        RegToPs(reg, &documentos[i]);
        // The key is the one requested; the period and position just used for the read were taken
        // from it.
        documentos[i].ChaveCompostaPVDAV = chave;
        status = LeDocumento(reg, &documentos[i], buffer, flags);
        if (status < 0) return status;
    }
    return status;
}

// Position 0 means no text and succeeds with an empty string, as does a value that turns negative
// when read as signed.
long CServidorPVDAV::LeTexto(uint64_t posicao, std::string* texto, CQHArqBufferPVDAV* buffer) {
    texto->clear();
    if (posicao == 0 || static_cast<int64_t>(posicao) < 0) return 0;
    const int64_t onde = static_cast<int64_t>(posicao);
    // Text records vary in length, so the length is read first to size the buffer. A length of 0
    // at a nonzero position is reported as an error, not as an empty text.
    const uint16_t comprimento = buffer->ArqPVDAVTextos.LeTamanhoRegistro(onde);
    if (comprimento == 0) return StatusArquivo(16012);
    std::vector<char> registro(comprimento);
    if (const int e = buffer->ArqPVDAVTextos.LeRegistro(onde, registro.data(), registro.size());
        e != 0) {
        return StatusArquivo(e);
    }
    // The text ends at its first zero; without one, the whole record is the text.
    const std::string_view lido(registro.data(), registro.size());
    *texto = std::string(lido.substr(0, lido.find('\0')));
    return 0;
}

namespace {

// A task copy of a text with its zero; *tamanho = length + 1.
template <class Tamanho>
long CopiaTexto(const std::string& texto, char** destino, Tamanho* tamanho) {
    // The size counts the terminator: "abc" takes 4 bytes and reports 4, and an empty text still
    // gets 1 byte and reports 1. On a failed allocation the destination keeps its former value.
    char* copia = new (std::nothrow) char[texto.size() + 1];
    if (copia == nullptr) return E_OUTOFMEMORY;
    std::memcpy(copia, texto.data(), texto.size());
    copia[texto.size()] = '\0';
    *destino = copia;
    *tamanho = static_cast<Tamanho>(texto.size() + 1);
    return 0;
}

// Serves items and composition lines alike and yields at most one lot. Position 0 means no lot and
// leaves the outputs untouched, so they must already be null and 0. They are set only once the
// element is filled.
long LeLote(uint32_t posicao, _REG_QH_PVDAV_ITEM_LOTEPS** lista, uint8_t* quantidade,
            CQHArqBufferPVDAV* buffer) {
    if (posicao == 0) return 0;
    REG_QH_PVDAV_ITEM_LOTE lote;
    if (const int e = buffer->ArqPVDAVLoteItem.LeRegistro(posicao, &lote); e != 0) {
        return StatusArquivo(e);
    }
    auto* elemento = NovoArray<_REG_QH_PVDAV_ITEM_LOTEPS>(1);
    if (elemento == nullptr) return E_OUTOFMEMORY;
    CServidorPVDAV::RegToPs(lote, elemento);
    *lista = elemento;
    *quantidade = 1;
    return 0;
}

}  // namespace

// Each flag adds one part of the document, and a part with a zero position is left empty. The
// exception is the service-order record, which some documents must have. Arrays become part of
// documento as they are built, so after an error the caller still has to release it.
long CServidorPVDAV::LeDocumento(const REG_QH_PVDAV& reg, _REG_QH_PVDAVPS* documento,
                                 CQHArqBufferPVDAV* buffer, uint16_t flags) {
    if ((flags & kLeItens) != 0 && reg.QuantidadeItem != 0 && reg.PonteiroItem != 0) {
        auto* itens = NovoArray<_REG_QH_PVDAV_ITEMPS>(reg.QuantidadeItem);
        if (itens == nullptr) return E_OUTOFMEMORY;
        // Attached before the items are read, so a failure midway does not lose the array. With 5
        // items and an error on the third, the count is 5 and the last elements are still zeroed.
        documento->ListaItem = itens;
        documento->QuantidadeItem = reg.QuantidadeItem;
        for (uint32_t i = 0; i < reg.QuantidadeItem; ++i) {
            REG_QH_PVDAV_ITEM disco;
            // Items lie in consecutive records: position 40 with 3 items reads 40, 41 and 42. The
            // position is widened to 64 bits before the addition so that the sum cannot wrap.
            if (const int e =
                    buffer->ArqPVDAVItem.LeRegistro(int64_t{reg.PonteiroItem} + i, &disco);
                e != 0) {
                return StatusArquivo(e);
            }
            _REG_QH_PVDAV_ITEMPS& item = itens[i];
            RegToPs(disco, &item);
            // Lots, complements and compositions are read inside the item loop, so their flags
            // have no effect without kLeItens.
            if ((flags & kLeLotes) != 0) {
                if (const long r =
                        LeLote(disco.PonteiroLote, &item.ListaLote, &item.QuantidadeLote, buffer);
                    r < 0) {
                    return r;
                }
            }
            GravaTrace("%d\n", static_cast<int>(disco.PonteiroComplemento));
            if ((flags & kLeComplementos) != 0 && disco.PonteiroComplemento != 0) {
                std::string texto;
                if (const long r = LeTexto(disco.PonteiroComplemento, &texto, buffer); r < 0) {
                    return r;
                }
                GravaTrace("%s\n", texto.c_str());
                if (const long r = CopiaTexto(texto, &item.Complemento, &item.TamanhoComplemento);
                    r < 0) {
                    return r;
                }
            }
            if ((flags & kLeComposicao) != 0 && disco.QuantidadeComposicao != 0 &&
                disco.PonteiroComposicao != 0) {
                auto* linhas =
                    NovoArray<_REG_QH_PVDAV_ITEM_COMPOSICAOPS>(disco.QuantidadeComposicao);
                if (linhas == nullptr) return E_OUTOFMEMORY;
                // Same order as for the items: the lines are attached first, so that a failed read
                // or lot below leaves them reachable for release.
                item.ListaComposicao = linhas;
                item.QuantidadeComposicao = disco.QuantidadeComposicao;
                for (uint32_t c = 0; c < disco.QuantidadeComposicao; ++c) {
                    REG_QH_PVDAV_ITEM_COMPOSICAO linha;
                    if (const int e = buffer->ArqPVDAVComposicao.LeRegistro(
                            int64_t{disco.PonteiroComposicao} + c, &linha);
                        e != 0) {
                        return StatusArquivo(e);
                    }
                    RegToPs(linha, &linhas[c]);
                    if ((flags & kLeLotes) != 0) {
                        // LeLote writes its count of 1 into PossuiLote, which therefore serves as
                        // a yes or no here.
                        if (const long r = LeLote(linha.PonteiroLote, &linhas[c].ListaLote,
                                                  &linhas[c].PossuiLote, buffer);
                            r < 0) {
                            return r;
                        }
                    }
                }
            }
        }
    }
    // Instalments hang on the main record, not on the items, so this flag works without kLeItens.
    if ((flags & kLeParcelas) != 0 && reg.QuantidadeParcela != 0 && reg.PonteiroParcela != 0) {
        auto* parcelas = NovoArray<_REG_QH_PVDAV_PARCELAPS>(reg.QuantidadeParcela);
        if (parcelas == nullptr) return E_OUTOFMEMORY;
        documento->ListaParcela = parcelas;
        documento->QuantidadeParcela = reg.QuantidadeParcela;
        for (uint32_t i = 0; i < reg.QuantidadeParcela; ++i) {
            REG_QH_PVDAV_PARCELA parcela;
            if (const int e =
                    buffer->ArqPVDAVParcela.LeRegistro(int64_t{reg.PonteiroParcela} + i, &parcela);
                e != 0) {
                return StatusArquivo(e);
            }
            RegToPs(parcela, &parcelas[i]);
        }
    }
    if ((flags & kLeMensagem) != 0 && reg.PonteiroMensagem != 0) {
        std::string texto;
        if (const long r = LeTexto(reg.PonteiroMensagem, &texto, buffer); r < 0) return r;
        // TamanhoMensagem includes the final zero, so a stored but empty message gives 1 and a
        // document without one keeps its former value.
        if (const long r = CopiaTexto(texto, &documento->Mensagem, &documento->TamanhoMensagem);
            r < 0) {
            return r;
        }
    }
    if ((flags & kLeInfoOS) != 0) {
        // A service order without this record is treated as invalid, but only when the flag asks
        // for it; other types simply go on without one.
        if (reg.PonteiroInfoOS == 0) {
            if (reg.TipoPVDAV == CQHDadosPVDAV::kTipoDAVOS) return QH_E_REGISTRO_INVALIDO;
        } else {
            REG_QH_PVDAV_INFOOS info;
            if (const int e = buffer->ArqPVDAVInfoOS.LeRegistro(reg.PonteiroInfoOS, &info);
                e != 0) {
                return StatusArquivo(e);
            }
            // The single record is still an array of one, matching the list and count pair of the
            // other parts.
            auto* elemento = NovoArray<_REG_QH_PVDAV_INFOOSPS>(1);
            if (elemento == nullptr) return E_OUTOFMEMORY;
            RegToPs(info, elemento);
            documento->ListaInfoOS = elemento;
            documento->QuantidadeInfoOS = 1;
        }
    }
    if ((flags & kLeTitulo) != 0 && reg.PonteiroTitulo != 0) {
        std::string texto;
        if (const long r = LeTexto(reg.PonteiroTitulo, &texto, buffer); r < 0) return r;
        if (const long r = CopiaTexto(texto, &documento->Titulo, &documento->TamanhoTitulo);
            r < 0) {
            return r;
        }
    }
    if ((flags & kLeLog) != 0 && reg.QuantidadeLog != 0 && reg.PonteiroLog != 0) {
        auto* logs = NovoArray<_REG_QH_PVDAV_LOGPS>(reg.QuantidadeLog);
        if (logs == nullptr) return E_OUTOFMEMORY;
        documento->ListaLog = logs;
        documento->QuantidadeLog = reg.QuantidadeLog;
        for (uint32_t i = 0; i < reg.QuantidadeLog; ++i) {
            REG_QH_PVDAV_LOG log;
            // The log is a run of consecutive records like items and instalments, starting at
            // PonteiroLog.
            if (const int e = buffer->ArqPVDAVLog.LeRegistro(int64_t{reg.PonteiroLog} + i, &log);
                e != 0) {
                return StatusArquivo(e);
            }
            RegToPs(log, &logs[i]);
        }
    }
    return 0;
}
