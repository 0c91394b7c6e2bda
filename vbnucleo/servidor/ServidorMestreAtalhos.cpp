// Shortcut keys and export settings of the master server.
#include <strings.h>

#include <cstring>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferExportacao.h"
#include "vbnucleo/arquivos/QHArqBufferMestre.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/PrazoChamada.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// A field may fill its whole width with no terminating zero, so the length is bounded by the
// field's size instead of being searched for freely.
std::string Texto(const char* campo, size_t tamanho) {
    return std::string(campo, ::strnlen(campo, tamanho));
}

// Frees the nested arrays of elements read so far after a failure.
void LiberaElementos(std::vector<_REG_QH_EXPORTACAOPS>& elementos) {
    // Elements read without their nested lists hold null pointers, and delete[] on null does
    // nothing, so they need no test. The pointers are reset so that a second pass over the same
    // elements would be harmless.
    for (_REG_QH_EXPORTACAOPS& e : elementos) {
        delete[] e.ListaCampo;
        delete[] e.ListaCategoria;
        e.ListaCampo = nullptr;
        e.ListaCategoria = nullptr;
    }
}

}  // namespace

// Writes the entries one at a time and stops at the first failure; those before it are already in
// the file by then.
long CServidorMestre::GravaAtalhos(const _REG_QH_LISTA_ATALHOPS* lista) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferMestre buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    // Shortcuts belong to the master group: written under its lock like the
    // default table, so two screens saving at once cannot interleave.
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_MESTRE); r < 0) return r;
    // Methods that write open the buffer with 'G', those that only read with 'L'.
    if (const long r = buffer.Abrir('G'); r < 0) return r;
    for (uint32_t i = 0; i < lista->Quantidade; ++i) {
        const _REG_QH_ATALHOPS& atalho = lista->Lista[i];
        REG_QH_ATALHO registro{};
        PsToReg(atalho, &registro);
        // BuscaAtalhos hands out each record's number in Posicao, so a shortcut that was read,
        // changed and saved goes back to its own record.
        int64_t posicao = atalho.Posicao;
        if (const int e = buffer.ArqAtalho.GravaRegistro(&registro, &posicao); e != 0) {
            return StatusArquivo(e);
        }
    }
    return 0;
}

long CServidorMestre::BuscaAtalhos(uint32_t tela, _REG_QH_LISTA_ATALHOPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferMestre buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    if (const long r = buffer.Abrir('L'); r < 0) return r;
    std::vector<_REG_QH_ATALHOPS> achados;
    const int64_t quantidade = buffer.ArqAtalho.GetQuantidadeRegistros();
    // Records are numbered from 1, so the loop includes the count itself; starting from 0 would
    // ask for a record that does not exist and miss the last one.
    for (int64_t i = 1; i <= quantidade; ++i) {
        REG_QH_ATALHO registro{};
        if (const int e = buffer.ArqAtalho.LeRegistro(i, &registro); e != 0)
            return StatusArquivo(e);
        // Deleted shortcuts stay in the file with a mark and are skipped here. Screen 0 in the
        // request stands for every screen.
        if (registro.Excluido != 0 || (tela != 0 && registro.Tela != tela)) continue;
        _REG_QH_ATALHOPS atalho;
        RegToPs(registro, &atalho);
        atalho.Posicao = static_cast<uint32_t>(i);
        achados.push_back(atalho);
    }
    if (const long r = AlocaLista(lista, static_cast<uint32_t>(achados.size())); r < 0) return r;
    // With nothing found, the pointers may be null, and memcpy does not allow that even for zero
    // bytes.
    if (!achados.empty())
        std::memcpy(lista->Lista, achados.data(), achados.size() * sizeof achados[0]);
    return 0;
}

// Stores the categories as a run of records and leaves in the header only the number of the first
// and the count. It must therefore run before GravaExportacao writes the header.
long CServidorMestre::GravaExportacaoCategoria(CQHArqBufferExportacao* buffer,
                                               const _REG_QH_EXPORTACAOPS& ps,
                                               REG_QH_EXPORTACAO* reg) {
    const _REG_QH_EXPORTACAO_CATEGORIAPS* categorias = ps.ListaCategoria;
    // A null list counts as empty, whatever count came with it.
    const uint32_t quantidade = categorias == nullptr ? 0 : ps.QuantidadeCategoria;
    for (uint32_t i = 0; i < quantidade; ++i) {
        REG_QH_EXPORTACAO_CATEGORIA categoria{};
        categoria.PonteiroCategoria = categorias[i].PonteiroCategoria;
        // Starts at 0 for each category to ask for a new record, and the write returns the number
        // given. Kept outside the loop, it would make the second category overwrite the first.
        int64_t indice = 0;
        if (const int e = buffer->ArqExportacaoCategoria.GravaRegistro(&categoria, &indice);
            e != 0) {
            return StatusArquivo(e);
        }
        // Only the first number is kept, because LeExportacaoCategoria works out the others:
        // categories stored in records 8, 9 and 10 leave position 8 and count 3. The run has to be
        // unbroken, which holds while the export lock keeps other writers out.
        if (i == 0) reg->PosicaoCategoria = static_cast<uint32_t>(indice);
    }
    reg->QuantidadeCategoria = quantidade;
    return 0;
}

// Uses the same layout as the categories, in a file of its own: one run per export, in the order
// of the caller's list, with first number and count in the header.
long CServidorMestre::GravaExportacaoCampo(CQHArqBufferExportacao* buffer,
                                           const _REG_QH_EXPORTACAOPS& ps, REG_QH_EXPORTACAO* reg) {
    const _REG_QH_EXPORTACAO_CAMPOPS* campos = ps.ListaCampo;
    const uint32_t quantidade = campos == nullptr ? 0 : ps.QuantidadeCampo;
    for (uint32_t i = 0; i < quantidade; ++i) {
        REG_QH_EXPORTACAO_CAMPO campo{};
        campo.Campo = campos[i].Campo;
        campo.Tamanho = campos[i].Tamanho;
        campo.Decimais = campos[i].Decimais;
        campo.Virgula = campos[i].Virgula;
        campo.FormatoDataHora = campos[i].FormatoDataHora;
        campo.SeparadorDataHora = campos[i].SeparadorDataHora;
        int64_t indice = 0;
        if (const int e = buffer->ArqExportacaoCampo.GravaRegistro(&campo, &indice); e != 0) {
            return StatusArquivo(e);
        }
        if (i == 0) reg->PosicaoCampo = static_cast<uint32_t>(indice);
    }
    reg->QuantidadeCampo = quantidade;
    return 0;
}

// Stores the two runs first and the header last. Saving over an existing export adds new runs and
// then redirects its header to them, so if a run fails the stored header still points to the old,
// complete ones.
long CServidorMestre::GravaExportacao(uint32_t posicao, _REG_QH_EXPORTACAOPS exportacao,
                                      uint32_t* posicaoGravada) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferExportacao buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    // Locked before opening, so the runs and the header are one writer's.
    CQHArqMarca marca;
    // Both lists depend on consecutive record numbers, and another writer adding records in
    // between would mix its own into the run.
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_EXPORTACAO); r < 0) return r;
    if (const long r = buffer.Abrir('G'); r < 0) return r;
    // A number names a stored export (0 stores a new one): one past the
    // file's last would leave a hole of empty records before it.
    if (posicao != 0 &&
        static_cast<int64_t>(posicao) > buffer.ArqExportacao.GetQuantidadeRegistros())
        return QH_E_REGISTRO_INVALIDO;

    // From here on the number is 0 or within the file: with 12 records, 12 is accepted and 13 was
    // refused above.
    REG_QH_EXPORTACAO registro{};
    PsToReg(exportacao, &registro);
    if (const long r = GravaExportacaoCategoria(&buffer, exportacao, &registro); r < 0) return r;
    if (const long r = GravaExportacaoCampo(&buffer, exportacao, &registro); r < 0) return r;
    // Works in both directions: a number rewrites that record, and 0 comes back as the number of
    // the new one. The caller's posicao itself is not changed.
    int64_t indice = posicao;
    if (const int e = buffer.ArqExportacao.GravaRegistro(&registro, &indice); e != 0) {
        return StatusArquivo(e);
    }
    if (posicaoGravada != nullptr) *posicaoGravada = static_cast<uint32_t>(indice);
    return 0;
}

// Only marks the header as deleted. The record keeps its place, so the numbers of the other
// exports, which callers use as pointers, do not shift; the field and category runs are not
// touched.
long CServidorMestre::ExcluirExportacao(uint32_t posicao) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferExportacao buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_EXPORTACAO); r < 0) return r;
    if (const long r = buffer.Abrir('G'); r < 0) return r;
    REG_QH_EXPORTACAO registro{};
    int64_t indice = posicao;
    // The whole record is read first so that writing it back changes nothing but the mark.
    if (const int e = buffer.ArqExportacao.LeRegistro(indice, &registro); e != 0) {
        return StatusArquivo(e);
    }
    registro.Excluido = 1;
    return StatusArquivo(buffer.ArqExportacao.GravaRegistro(&registro, &indice));
}

// The type must be equal, while an empty code or name in the filter sets no condition. The code
// must match whole, ignoring case; the name may appear anywhere and case counts: "Vend" finds
// "Vendas" but not "VENDAS".
bool CServidorMestre::VerificaFiltroExportacao(const REG_QH_EXPORTACAO& reg,
                                               const _REG_QH_FILTRO_EXPORTACAOPS& filtro) {
    if (reg.Excluido != 0 || reg.TipoExportacao != filtro.TipoExportacao) return false;
    const std::string codigo = Texto(filtro.Codigo, sizeof filtro.Codigo);
    if (!codigo.empty()) {
        const std::string seu = Texto(reg.Codigo, sizeof reg.Codigo);
        // The sizes are compared first because strncasecmp looks only at the stored code's length:
        // a stored "AB" would otherwise match a filter of "AB1".
        if (seu.size() != codigo.size() ||
            ::strncasecmp(seu.c_str(), codigo.c_str(), seu.size()) != 0) {
            return false;
        }
    }
    const std::string nome = Texto(filtro.Nome, sizeof filtro.Nome);
    return nome.empty() || Texto(reg.Nome, sizeof reg.Nome).find(nome) != std::string::npos;
}

// Builds the array on its own and attaches it to ps only when the whole run has been read. On
// failure it frees the array itself and leaves ps as it was; on success ps owns it.
long CServidorMestre::LeExportacaoCampo(CQHArqBufferExportacao* buffer,
                                        const REG_QH_EXPORTACAO& reg, _REG_QH_EXPORTACAOPS* ps) {
    const uint32_t quantidade = reg.QuantidadeCampo;
    const uint32_t posicao = reg.PosicaoCampo;
    // Position 0 is no record, so a header without a first number has no run to read, whatever its
    // count says.
    if (quantidade == 0 || posicao == 0) return 0;
    // The nothrow form returns null, which becomes a status; a plain new would throw through the
    // call instead.
    auto* campos = new (std::nothrow) _REG_QH_EXPORTACAO_CAMPOPS[quantidade]();
    if (campos == nullptr) return E_OUTOFMEMORY;
    for (uint32_t j = 0; j < quantidade; ++j) {
        REG_QH_EXPORTACAO_CAMPO campo{};
        // Counts on the unbroken run made by GravaExportacaoCampo: position 8 and count 3 read
        // records 8, 9 and 10.
        if (const int e = buffer->ArqExportacaoCampo.LeRegistro(posicao + j, &campo); e != 0) {
            delete[] campos;
            return StatusArquivo(e);
        }
        campos[j].Campo = campo.Campo;
        campos[j].Tamanho = campo.Tamanho;
        campos[j].Decimais = campo.Decimais;
        campos[j].Virgula = campo.Virgula;
        campos[j].FormatoDataHora = campo.FormatoDataHora;
        campos[j].SeparadorDataHora = campo.SeparadorDataHora;
    }
    ps->QuantidadeCampo = quantidade;
    ps->ListaCampo = campos;
    return 0;
}

// Follows the same rules as the fields: ps receives the array and its count together, after the
// last record was read, and is untouched on failure.
long CServidorMestre::LeExportacaoCategoria(CQHArqBufferExportacao* buffer,
                                            const REG_QH_EXPORTACAO& reg,
                                            _REG_QH_EXPORTACAOPS* ps) {
    const uint32_t quantidade = reg.QuantidadeCategoria;
    const uint32_t posicao = reg.PosicaoCategoria;
    if (quantidade == 0 || posicao == 0) return 0;
    auto* categorias = new (std::nothrow) _REG_QH_EXPORTACAO_CATEGORIAPS[quantidade]();
    if (categorias == nullptr) return E_OUTOFMEMORY;
    for (uint32_t j = 0; j < quantidade; ++j) {
        REG_QH_EXPORTACAO_CATEGORIA categoria{};
        if (const int e = buffer->ArqExportacaoCategoria.LeRegistro(posicao + j, &categoria);
            e != 0) {
            delete[] categorias;
            return StatusArquivo(e);
        }
        categorias[j].PonteiroCategoria = categoria.PonteiroCategoria;
    }
    ps->QuantidadeCategoria = quantidade;
    ps->ListaCategoria = categorias;
    return 0;
}

// The header is always converted; flag 2 adds the fields and flag 4 the categories, so 6 brings
// both and 0 neither. If the categories fail after the fields were read, ps already owns the field
// array and the caller has to free it.
long CServidorMestre::LeExportacao(CQHArqBufferExportacao* buffer, uint32_t posicao,
                                   const REG_QH_EXPORTACAO& reg, _REG_QH_EXPORTACAOPS* ps,
                                   uint16_t flags) {
    RegToPs(reg, ps);
    // The export's number is its place in the file, so it comes from the caller and not from the
    // conversion.
    ps->PonteiroExportacao = posicao;
    if ((flags & 2) != 0) {
        if (const long r = LeExportacaoCampo(buffer, reg, ps); r < 0) return r;
    }
    if ((flags & 4) != 0) {
        if (const long r = LeExportacaoCategoria(buffer, reg, ps); r < 0) return r;
    }
    return 0;
}

// Runs the same search as BuscaExportacao but returns only record numbers, which
// LePonteirosExportacao can later turn into full exports.
long CServidorMestre::BuscaPonteirosExportacao(_REG_QH_FILTRO_EXPORTACAOPS filtro,
                                               _REG_QH_PONTEIROSPS* lista) {
    std::memset(lista, 0, sizeof *lista);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferExportacao buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    if (const long r = buffer.Abrir('L'); r < 0) return r;
    std::vector<uint32_t> posicoes;
    const int64_t quantidade = buffer.ArqExportacao.GetQuantidadeRegistros();
    for (int64_t i = 1; i <= quantidade; ++i) {
        // Tested for each record so that a long file cannot hold the call past its time limit.
        // Only the local vector has been filled so far, and the caller's list is still empty.
        if (prazo_chamada::Esgotado()) return QH_E_PRAZO_CHAMADA;
        REG_QH_EXPORTACAO registro{};
        if (const int e = buffer.ArqExportacao.LeRegistro(i, &registro); e != 0) {
            return StatusArquivo(e);
        }
        if (VerificaFiltroExportacao(registro, filtro))
            posicoes.push_back(static_cast<uint32_t>(i));
    }
    if (const long r = AlocaLista(lista, static_cast<uint32_t>(posicoes.size())); r < 0) return r;
    for (size_t i = 0; i < posicoes.size(); ++i) lista->Lista[i] = posicoes[i];
    return 0;
}

long CServidorMestre::BuscaExportacao(_REG_QH_FILTRO_EXPORTACAOPS filtro,
                                      _REG_QH_LISTA_EXPORTACAOPS* lista, uint16_t flags) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferExportacao buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    if (const long r = buffer.Abrir('L'); r < 0) return r;
    std::vector<_REG_QH_EXPORTACAOPS> achados;
    const int64_t quantidade = buffer.ArqExportacao.GetQuantidadeRegistros();
    for (int64_t i = 1; i <= quantidade; ++i) {
        if (prazo_chamada::Esgotado()) return QH_E_PRAZO_CHAMADA;
        REG_QH_EXPORTACAO registro{};
        if (const int e = buffer.ArqExportacao.LeRegistro(i, &registro); e != 0) {
            // The vector's own destructor would release the elements but not the arrays they point
            // to.
            LiberaElementos(achados);
            return StatusArquivo(e);
        }
        if (!VerificaFiltroExportacao(registro, filtro)) continue;
        _REG_QH_EXPORTACAOPS elemento{};
        const long r = LeExportacao(&buffer, static_cast<uint32_t>(i), registro, &elemento, flags);
        // Added before the result is tested: when the categories fail, the element may already own
        // its fields, and LiberaElementos reaches only what is in the vector.
        achados.push_back(elemento);
        if (r < 0) {
            LiberaElementos(achados);
            return r;
        }
    }
    if (const long r = AlocaLista(lista, static_cast<uint32_t>(achados.size())); r < 0) {
        LiberaElementos(achados);
        return r;
    }
    // Copies the structures with their pointers, so the nested arrays now belong to the caller's
    // list. They must not be freed through the vector after this.
    for (size_t i = 0; i < achados.size(); ++i) lista->Lista[i] = achados[i];
    return 0;
}

// Reads exports by number, without a filter: element i of the result belongs to posicoes[i], so
// the order is the caller's and a repeated number is read again into its own element.
long CServidorMestre::LePonteirosExportacao(uint32_t quantidade, const uint32_t* posicoes,
                                            _REG_QH_LISTA_EXPORTACAOPS* lista, uint16_t flags) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    // An empty request succeeds with an empty list, before the server's state is looked at.
    if (quantidade == 0 || posicoes == nullptr) return 0;
    if (const long r = AlocaLista(lista, quantidade); r < 0) return r;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferExportacao buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    if (const long r = buffer.Abrir('L'); r < 0) return r;
    for (uint32_t i = 0; i < quantidade; ++i) {
        REG_QH_EXPORTACAO registro{};
        if (const int e = buffer.ArqExportacao.LeRegistro(posicoes[i], &registro); e != 0) {
            return StatusArquivo(e);
        }
        // Fills the caller's element directly; since the count is known in advance, no
        // intermediate vector is needed.
        if (const long r = LeExportacao(&buffer, posicoes[i], registro, &lista->Lista[i], flags);
            r < 0) {
            return r;
        }
    }
    return 0;
}
