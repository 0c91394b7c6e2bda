// Product searches: whole products by filter (name order), their key
// positions, and the products of a branch's categories, each with the
// header, grade-item and codes caches of its own call.
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"

using namespace velmo;

namespace {

// Width in bytes of the code field in a code record. It fills bytes 4 to 21, between the key
// position at 0 and the type at 22.
constexpr size_t kLarguraCodigo = 18;

// Lower-cases byte by byte, so the result follows the C locale. The cast to unsigned char is
// needed because std::tolower is undefined for negative values, which a plain char may hold for
// bytes above 127.
std::string TextoMinusculo(const char* texto, size_t largura) {
    std::string s = Texto(texto, largura);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Three-way comparison: negative, zero or positive. A null name counts as empty. Both names are
// copied and lower-cased at each call, so a sort pays for this once per comparison.
int ComparaNome(const _REG_QH_PRODUTO_SERVICOPS& a, const _REG_QH_PRODUTO_SERVICOPS& b) {
    const std::string na = TextoMinusculo(a.NomeProdutoServico ? a.NomeProdutoServico : "", a.TamanhoNome);
    const std::string nb = TextoMinusculo(b.NomeProdutoServico ? b.NomeProdutoServico : "", b.TamanhoNome);
    return na.compare(nb);
}

// Frees only the name, which is enough for a product whose lists have not been read yet. Clearing
// the pointer makes a second call harmless, since delete[] on null does nothing.
void LiberaNome(_REG_QH_PRODUTO_SERVICOPS* ps) {
    delete[] ps->NomeProdutoServico;
    ps->NomeProdutoServico = nullptr;
    ps->TamanhoNome = 0;
}

}  // namespace

// Gives 16807 x chave mod 2147483647 without the full product, since 127773 x 16807 + 2836 is the
// modulus. For chave 127773, alto is 1 and baixo 0, so t is -2836 and the result 2147480811.
uint32_t CServidorConexaoVelmo::HashParkMiller(uint32_t chave) {
    // One step of the minimal standard generator, by Schrage's method.
    const int64_t alto = chave / 127773;
    const int64_t baixo = chave % 127773;
    int64_t t = 16807 * baixo - 2836 * alto;
    // One addition is enough for any 32-bit key: alto is at most 33613, so t never falls below
    // -95326468.
    if (t < 0) t += 2147483647;
    return static_cast<uint32_t>(t);
}

// Order shared by the two filter searches. Names that differ only in case compare as equal, and
// std::sort then leaves their relative order unspecified.
int CServidorConexaoVelmo::OrdenaNomeProdutoServico(const _REG_QH_PRODUTO_SERVICOPS& a,
                                                    const _REG_QH_PRODUTO_SERVICOPS& b) {
    return ComparaNome(a, b);
}

// Loads the headers under their one-based file positions, the same numbers that keys hold in
// PonteiroProdutoServico. A failed read returns at once and leaves the cache partly filled.
long CServidorConexaoVelmo::LeProdutoServicoCabecalho(CacheCabecalhos* cache,
                                                      CQHArqBufferProdutoServico* buffer) {
    cache->clear();
    const int64_t n = Quantidade(buffer->ArqProdutoServico);
    // Reserves about a fifth more than the record count, to avoid rehashing while filling: 1000
    // headers reserve 1210.
    cache->reserve(n == 0 ? 1021 : static_cast<size_t>(static_cast<double>(n) * 1.21));
    for (int64_t p = 1; p <= n; ++p) {
        REG_QH_PRODUTO_SERVICO cabecalho{};
        if (const long r = StatusArquivo(buffer->ArqProdutoServico.LeRegistro(p, &cabecalho)); r < 0) {
            return r;
        }
        cache->insert_or_assign(static_cast<uint32_t>(p), cabecalho);
    }
    return 0;
}

// Walks each grade and its run of items, and stores the items under a key made of grade and item
// number. If two items give the same key, the later one replaces the earlier.
long CServidorConexaoVelmo::LeGradesProduto(CacheGradeItens* cache,
                                            CQHArqBufferProdutoServico* buffer) {
    cache->clear();
    cache->rehash(1021);
    std::vector<uint8_t> grade(48);
    std::vector<uint8_t> item(64);
    const int64_t n = Quantidade(buffer->ArqProdutoGrade);
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(buffer->ArqProdutoGrade, p, &grade); r < 0) return r;
        // A grade record holds the position of its first item at byte 0, the grade pointer at 4
        // and the item count at 6.
        const uint32_t primeiro = U32(grade.data(), 0);
        const uint16_t ponteiroGrade = U16(grade.data(), 4);
        const uint16_t itens = U16(grade.data(), 6);
        for (uint32_t i = 0; i < itens; ++i) {
            // The sum is done in 64 bits, so a large first position cannot wrap round to a low
            // record.
            if (const long r = LeRegistro(buffer->ArqProdutoGradeItem, int64_t{primeiro} + i, &item);
                r < 0) {
                return r;
            }
            // Grade pointer in the high half, item number in the low half: grade 10, item 1 gives
            // 0x000A0001. LeProdutoServicoFromChave finds items by the key from GetChaveItemGrade,
            // so the two must agree.
            const uint32_t chave = (uint32_t{ponteiroGrade} << 16) | U16(item.data(), 0);
            GradeItem gi{};
            std::memcpy(gi.bytes, item.data(), sizeof gi.bytes);
            cache->insert_or_assign(chave, gi);
        }
    }
    return 0;
}

// Gathers the codes by key position. Without kLeCodigos the cache is emptied and the file is not
// read, so callers may call this whatever the flags are.
long CServidorConexaoVelmo::LeCodigos(CacheCodigos* cache, CQHArqBufferProdutoServico* buffer,
                                      uint16_t flags) {
    cache->clear();
    if (!(flags & kLeCodigos)) return 0;
    std::vector<uint8_t> registro(24);
    const int64_t n = Quantidade(buffer->ArqProdutoServicoCodigo);
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(buffer->ArqProdutoServicoCodigo, p, &registro); r < 0) {
            return r;
        }
        // operator[] creates the element at the first code of a key, and later codes of that key
        // go into the same element.
        GuardaCodigo(registro.data(), &(*cache)[U32(registro.data(), 0)]);
    }
    return 0;
}

// Builds one product from its key and header, adding the description of each grade item to the
// name. A return of 0 does not mean the key was accepted: callers pass a zeroed ps and then test
// PonteiroProdutoServico. The name stays allocated in ps when a key is left out or a description
// fails, so the caller must free it.
long CServidorConexaoVelmo::LeProdutoServicoFromChave(uint32_t chave,
                                                      const REG_QH_PRODUTO_SERVICO_CHAVE& registroChave,
                                                      const REG_QH_PRODUTO_SERVICO& cabecalho,
                                                      _REG_QH_PRODUTO_SERVICOPS* ps,
                                                      const CacheGradeItens& grades) {
    char* nome = AlocaArray<char>(121);
    if (nome == nullptr) return E_OUTOFMEMORY;
    RegToPs(chave, cabecalho, registroChave, ps, nome);
    for (int grade = 1; grade <= 3; ++grade) {
        // The copies give the getters a non-const pointer while the caller's records stay const.
        REG_QH_PRODUTO_SERVICO c = cabecalho;
        REG_QH_PRODUTO_SERVICO_CHAVE k = registroChave;
        // A grade counts only when the header names a grade and the key names an item in it. A
        // zero on either side skips that grade and goes on with the next.
        if (*GetPonteiroVelmoGrade(&c, grade) == 0 || *GetPonteiroVelmoItemGrade(&k, grade) == 0) {
            continue;
        }
        const auto it = grades.find(GetChaveItemGrade(cabecalho, registroChave, grade));
        // A grade item missing from the grade files leaves the key out.
        if (it == grades.end()) return 0;
        // In the item record the code takes bytes 2 to 7 and the description starts at 8, after
        // the two-byte item number used in the cache key.
        std::memcpy(GetCodigoItemGrade(ps, grade), it->second.bytes + 2, 6);
        if (const long r = AcrescentaDescricaoGrade(
                ps, reinterpret_cast<const char*>(it->second.bytes) + 8);
            r < 0) {
            return r;
        }
    }
    // Set last, once the items of all grades in use were found. This is the mark by which callers
    // tell a complete product from one left out.
    ps->PonteiroProdutoServico = registroChave.PonteiroProdutoServico;
    return 0;
}

// Tests what the key record alone can answer, before any name is built. A zero filter field sets
// no condition, and the nonzero ones must all match. PonteiroProdutoServicoChave is compared with
// the position in the file, not with a field of the record.
bool CServidorConexaoVelmo::VerificaFiltroProdutoServicoChave(
    uint32_t chave, const REG_QH_PRODUTO_SERVICO_CHAVE& registro,
    const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro) {
    // Comes before the other tests, so a deleted key stays out even when the filter asks for its
    // very position.
    if (registro.Excluido != 0) return false;
    if (filtro.PonteiroProdutoServicoChave != 0 && filtro.PonteiroProdutoServicoChave != chave) {
        return false;
    }
    if (filtro.PonteiroProdutoServico != 0 &&
        filtro.PonteiroProdutoServico != registro.PonteiroProdutoServico) {
        return false;
    }
    if (filtro.PonteiroVelmoProdutoServico != 0 &&
        filtro.PonteiroVelmoProdutoServico != registro.PonteiroVelmoProdutoServico) {
        return false;
    }
    if (filtro.PonteiroVelmoItemGrade1 != 0 &&
        filtro.PonteiroVelmoItemGrade1 != registro.PonteiroVelmoItemGrade1) {
        return false;
    }
    if (filtro.PonteiroVelmoItemGrade2 != 0 &&
        filtro.PonteiroVelmoItemGrade2 != registro.PonteiroVelmoItemGrade2) {
        return false;
    }
    if (filtro.PonteiroVelmoItemGrade3 != 0 &&
        filtro.PonteiroVelmoItemGrade3 != registro.PonteiroVelmoItemGrade3) {
        return false;
    }
    if (filtro.TipoProdutoServico != 0 &&
        filtro.TipoProdutoServico != registro.TipoProdutoServico) {
        return false;
    }
    return true;
}

// Tests the texts of a built product. A matching name accepts at once and the reference is not
// looked at; otherwise a given reference decides alone. The name tested already carries its grade
// descriptions, so they can match too.
bool CServidorConexaoVelmo::VerificaFiltroProdutoServico(
    const _REG_QH_PRODUTO_SERVICOPS& ps, const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro) {
    // With a size of zero the name is measured by strlen, so it must then end in a zero.
    const std::string nome =
        filtro.NomeProdutoServico != nullptr
            ? Texto(filtro.NomeProdutoServico,
                    filtro.TamanhoNome != 0 ? filtro.TamanhoNome : strlen(filtro.NomeProdutoServico))
            : std::string();
    const std::string referencia =
        Texto(filtro.ReferenciaPrincipal, sizeof filtro.ReferenciaPrincipal);
    if (!nome.empty() &&
        VerificaFiltroTexto(Texto(ps.NomeProdutoServico, ps.TamanhoNome), nome)) {
        return true;
    }
    if (!referencia.empty()) {
        return VerificaFiltroTexto(Texto(ps.ReferenciaPrincipal, sizeof ps.ReferenciaPrincipal),
                                   referencia);
    }
    // A name the pattern does not match still passes when no reference is given.
    return true;
}

// Common first half of the two filter searches: loads the headers, then turns each key that passes
// into a product in mantidos. On failure the products kept so far stay in mantidos with their
// names, and the caller must free them.
long CServidorConexaoVelmo::SelecionaProdutos(const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro,
                                              CQHArqBufferProdutoServico* buffer,
                                              CacheCabecalhos* cabecalhos,
                                              std::vector<_REG_QH_PRODUTO_SERVICOPS>* mantidos) {
    if (const long r = LeProdutoServicoCabecalho(cabecalhos, buffer); r < 0) return r;
    CacheGradeItens grades(0, HasherParkMiller{});
    // A filter for another type skips the grade files. The cache is then empty, so a key of that
    // type with a grade item in use is left out.
    if (filtro.TipoProdutoServico == 0 || filtro.TipoProdutoServico == 'P') {
        if (const long r = LeGradesProduto(&grades, buffer); r < 0) return r;
    }
    const int64_t n = Quantidade(buffer->ArqProdutoServicoChave);
    for (int64_t p = 1; p <= n; ++p) {
        REG_QH_PRODUTO_SERVICO_CHAVE chave{};
        if (const long r = StatusArquivo(buffer->ArqProdutoServicoChave.LeRegistro(p, &chave)); r < 0) {
            return r;
        }
        const auto posicao = static_cast<uint32_t>(p);
        if (!VerificaFiltroProdutoServicoChave(posicao, chave, filtro)) continue;
        auto it = cabecalhos->find(chave.PonteiroProdutoServico);
        // The cache holds positions 1 up to the count taken when it was filled, so a miss is a
        // pointer outside that range. The header is read directly and added, because
        // BuscaProdutoServico looks it up again later.
        if (it == cabecalhos->end()) {
            REG_QH_PRODUTO_SERVICO cabecalho{};
            if (const long r = StatusArquivo(
                    buffer->ArqProdutoServico.LeRegistro(chave.PonteiroProdutoServico, &cabecalho));
                r < 0) {
                return r;
            }
            it = cabecalhos->insert_or_assign(chave.PonteiroProdutoServico, cabecalho).first;
        }
        _REG_QH_PRODUTO_SERVICOPS ps{};
        if (const long r = LeProdutoServicoFromChave(posicao, chave, it->second, &ps, grades);
            r < 0) {
            // This product is not in mantidos yet, so the caller's cleanup would not reach its
            // name.
            LiberaNome(&ps);
            return r;
        }
        if (ps.PonteiroProdutoServico == 0 || !VerificaFiltroProdutoServico(ps, filtro)) {
            LiberaNome(&ps);
            continue;
        }
        // The copy in mantidos takes over the name pointer, so ps must not be freed after this.
        mantidos->push_back(ps);
    }
    return 0;
}

// Runs in stages: select the keys, choose a code for each through the index or a scan, hand the
// products to the list, read their lists, then sort by name. Success returns the status of
// AbreBuffer, which need not be zero, so callers should test for a negative value.
long CServidorConexaoVelmo::BuscaProdutoServico(const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro,
                                                _REG_QH_LISTA_PRODUTO_SERVICOPS* lista,
                                                uint16_t flags) {
    // Cleared first, so that each return before the handover leaves an empty list.
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    PrioridadesCodigo prioridades{};
    if (const long r = LePrioridades(&prioridades); r < 0) return r;
    CQHArqBufferProdutoServico buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;

    CacheCabecalhos cabecalhos;
    std::vector<_REG_QH_PRODUTO_SERVICOPS> mantidos;
    auto libera = [&mantidos] {
        for (auto& ps : mantidos) LiberaNome(&ps);
        mantidos.clear();
    };
    if (const long r = SelecionaProdutos(filtro, &buffer, &cabecalhos, &mantidos); r < 0) {
        libera();
        return r;
    }
    if (mantidos.empty()) return abertura;

    // The chosen code of each kept key, and its codes element.
    std::shared_ptr<const CQHIndiceProdutoVelmo> indice;
    if (const long r = PreparaIndice(&buffer, &indice); r < 0) {
        libera();
        return r;
    }
    std::unordered_map<uint32_t, size_t> porChave;
    // Maps key position to place in mantidos for the scan below, so mantidos must not be reordered
    // between here and there. Positions are unique, since each key is visited once.
    for (size_t i = 0; i < mantidos.size(); ++i) porChave[mantidos[i].PonteiroProdutoServicoChave] = i;
    CacheCodigos codigos;
    // PreparaIndice can succeed without giving an index, and then the code file is scanned
    // instead. Both ways fill the chosen code and, with kLeCodigos, the codes cache.
    if (indice) {
        for (auto& ps : mantidos) {
            const bool comCodigos = (flags & kLeCodigos) != 0;
            _REG_QH_PRODUTO_SERVICO_CODIGOPS elemento{};
            indice->CodigosDaChave(ps.PonteiroProdutoServicoChave,
                                     comCodigos ? &elemento : nullptr, prioridades,
                                     ps.CodigoProdutoServico);
            if (comCodigos) codigos[ps.PonteiroProdutoServicoChave] = elemento;
        }
    } else {
        // Best priority found so far for each product, where lower wins. A type with priority 255
        // never gets below the starting value, so it is never chosen.
        std::vector<uint8_t> melhor(mantidos.size(), 255);
        std::vector<uint8_t> registro(24);
        const int64_t n = Quantidade(buffer.ArqProdutoServicoCodigo);
        for (int64_t p = 1; p <= n; ++p) {
            if (const long r = LeRegistro(buffer.ArqProdutoServicoCodigo, p, &registro); r < 0) {
                libera();
                return r;
            }
            const auto it = porChave.find(U32(registro.data(), 0));
            if (it == porChave.end()) continue;
            const uint8_t tipo = registro[22];
            // The validity test must come first, since tipo indexes prioridades. On a tie the
            // earlier record stays: with priorities 3 and 1, a first code at 3 is replaced by one
            // at 1, and another at 1 is then skipped.
            if (!TipoCodigoValido(tipo) || prioridades[tipo] >= melhor[it->second]) continue;
            melhor[it->second] = prioridades[tipo];
            // The whole field is copied, because a code of the full 18 characters has no ending
            // zero in the record.
            std::memcpy(mantidos[it->second].CodigoProdutoServico, registro.data() + 4,
                        kLarguraCodigo);
        }
        if (const long r = LeCodigos(&codigos, &buffer, flags); r < 0) {
            libera();
            return r;
        }
    }

    _REG_QH_PRODUTO_SERVICOPS* array = AlocaArray<_REG_QH_PRODUTO_SERVICOPS>(mantidos.size());
    if (array == nullptr) {
        libera();
        return E_OUTOFMEMORY;
    }
    // From here the products belong to the list. An error further down returns with the list
    // filled but not yet sorted, so its memory is released through lista and not through libera.
    lista->Lista = array;
    lista->Quantidade = static_cast<uint32_t>(mantidos.size());
    for (size_t i = 0; i < mantidos.size(); ++i) {
        array[i] = mantidos[i];
        // Leaves a single owner for each name, now the one in the array.
        mantidos[i].NomeProdutoServico = nullptr;
    }
    mantidos.clear();
    for (uint32_t i = 0; i < lista->Quantidade; ++i) {
        _REG_QH_PRODUTO_SERVICOPS* ps = &array[i];
        const auto cabecalho = cabecalhos.find(ps->PonteiroProdutoServico);
        if (cabecalho == cabecalhos.end()) continue;
        if (flags & kLeCodigos) {
            // With kLeCodigos each product gets one element, even when its key has no codes, so
            // QuantidadeCodigo of 1 does not prove that a code exists.
            auto* elemento = AlocaArray<_REG_QH_PRODUTO_SERVICO_CODIGOPS>(1);
            if (elemento == nullptr) return E_OUTOFMEMORY;
            const auto c = codigos.find(ps->PonteiroProdutoServicoChave);
            if (c != codigos.end()) *elemento = c->second;
            ps->ListaCodigo = elemento;
            ps->QuantidadeCodigo = 1;
        }
        if (const long r = LeProdutoServicoListas(cabecalho->second, ps, &buffer, flags); r < 0) {
            return r;
        }
    }
    // Moves whole structs with their pointers, so names and lists stay with their product. The
    // place in the array carries no meaning before this step.
    std::sort(array, array + lista->Quantidade,
              [](const _REG_QH_PRODUTO_SERVICOPS& a, const _REG_QH_PRODUTO_SERVICOPS& b) {
                  return OrdenaNomeProdutoServico(a, b) < 0;
              });
    return abertura;
}

// Same selection and order as BuscaProdutoServico, but returns only key positions. The names are
// built just for filtering and sorting, and are freed here. Unlike the full search, success is
// always 0, whatever AbreBuffer returned.
long CServidorConexaoVelmo::BuscaPonteirosProdutoServico(
    const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro, _REG_QH_PONTEIROSPS* ponteiros) {
    std::memset(ponteiros, 0, sizeof *ponteiros);
    // Declared outside the block so that it outlives the buffer and the header cache, which are
    // gone before the sort starts.
    std::vector<_REG_QH_PRODUTO_SERVICOPS> mantidos;
    {
        CQHArqBufferProdutoServico buffer;
        if (const long r = AbreBuffer(&buffer); r < 0) return r;
        CacheCabecalhos cabecalhos;
        const long r = SelecionaProdutos(filtro, &buffer, &cabecalhos, &mantidos);
        if (r < 0) {
            for (auto& ps : mantidos) LiberaNome(&ps);
            return r;
        }
    }
    std::sort(mantidos.begin(), mantidos.end(),
              [](const _REG_QH_PRODUTO_SERVICOPS& a, const _REG_QH_PRODUTO_SERVICOPS& b) {
                  return OrdenaNomeProdutoServico(a, b) < 0;
              });
    uint32_t* array = AlocaArray<uint32_t>(mantidos.size());
    // With nothing kept, a null array is not an error and the result is an empty list.
    if (!mantidos.empty() && array == nullptr) {
        for (auto& ps : mantidos) LiberaNome(&ps);
        return E_OUTOFMEMORY;
    }
    for (size_t i = 0; i < mantidos.size(); ++i) {
        array[i] = mantidos[i].PonteiroProdutoServicoChave;
        LiberaNome(&mantidos[i]);
    }
    // Filled only at the end, so each failure leaves the zeroed structure from the start.
    ponteiros->Quantidade = static_cast<uint32_t>(mantidos.size());
    ponteiros->Lista = array;
    return 0;
}

// First picks product positions by the categories in force for the branch, then walks the key file
// and builds the products of those positions. The caller's category list is sorted in place.
// Products are gathered in key file order, not by name.
long CServidorConexaoVelmo::BuscaProdutoServicoPorCategoria(uint32_t filial,
                                                            _REG_QH_PONTEIROSPS* categorias,
                                                            _REG_QH_LISTA_PRODUTO_SERVICOPS* lista,
                                                            uint16_t flags) {
    uint32_t* inicio = categorias->Lista;
    // A null list gives an empty range whatever its count says, and so no product matches.
    uint32_t* fim = inicio == nullptr ? nullptr : inicio + categorias->Quantidade;
    std::sort(inicio, fim, [](uint32_t a, uint32_t b) {
        return static_cast<int32_t>(a - b) < 0;
    });
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHArqBufferProdutoServico buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    CacheCabecalhos cabecalhos;
    if (const long r = LeProdutoServicoCabecalho(&cabecalhos, &buffer); r < 0) return r;

    // Must compare exactly as the sort above does, since binary_search relies on that order.
    auto naCategoria = [&](uint32_t categoria) {
        return std::binary_search(inicio, fim, categoria, [](uint32_t a, uint32_t b) {
            return static_cast<int32_t>(a - b) < 0;
        });
    };
    std::vector<uint8_t> extra(56);
    // Used as a set: only the presence of a position is tested, never the value.
    std::unordered_map<uint32_t, bool> selecionados;
    for (const auto& [posicao, cabecalho] : cabecalhos) {
        const uint8_t* r = reinterpret_cast<const uint8_t*>(&cabecalho);
        // The header gives the position of its first extra record at byte 68 and their number at
        // byte 104. Services and products without extra records are skipped.
        const uint32_t primeiro = U32(r, 68);
        const uint16_t quantidade = U16(r, 104);
        if (cabecalho.TipoProdutoServico == 'S' || primeiro == 0 || quantidade == 0) continue;
        uint32_t c[3] = {0, 0, 0};
        // With neither a general nor a branch record, no category applies.
        bool algum = false;
        for (uint32_t i = 0; i < quantidade; ++i) {
            if (const long s = LeRegistro(buffer.ArqProdutoServicoInfoExtra, int64_t{primeiro} + i, &extra);
                s < 0) {
                return s;
            }
            const uint32_t filialRegistro = U32(extra.data(), 0);
            // Branch 0 marks a general record, and records of other branches are passed over.
            if (filialRegistro != 0 && filialRegistro != filial) continue;
            algum = true;
            c[0] = U32(extra.data(), 8);
            c[1] = U32(extra.data(), 12);
            c[2] = U32(extra.data(), 16);
            // The branch's own record is final. A general record is only provisional, and a later
            // general or branch record overwrites it: general 5 followed by branch 6 gives 6, and
            // branch 6 followed by general 5 stops at 6.
            if (filialRegistro == filial) break;
        }
        if (!algum) continue;
        // Empty slots are looked up like the others, so a list holding category 0 selects products
        // with a free slot.
        if (naCategoria(c[0]) || naCategoria(c[1]) || naCategoria(c[2])) {
            selecionados[posicao] = true;
        }
    }
    if (selecionados.empty()) return abertura;

    // The grade and code files are read only once some product was selected.
    CacheGradeItens grades(0, HasherParkMiller{});
    if (const long r = LeGradesProduto(&grades, &buffer); r < 0) return r;
    CacheCodigos codigos;
    if (const long r = LeCodigos(&codigos, &buffer, flags); r < 0) return r;
    std::vector<_REG_QH_PRODUTO_SERVICOPS> saida;
    auto libera = [&saida] {
        // These products may already own lists besides the name, so freeing the name alone would
        // not do.
        for (auto& ps : saida) CQHDadosProdutoServico::LiberaCopia(ps);
        saida.clear();
    };
    // Passes on only these six flags. Others, such as kLeInfoExtra, have no effect in this search,
    // and kLeCodigos is handled in the loop below.
    const uint16_t listas = flags & (kLeICMS | kLeISS | kLeIPI | kLePIS | kLeCOFINS | kLeComposicao);
    const int64_t n = Quantidade(buffer.ArqProdutoServicoChave);
    for (int64_t p = 1; p <= n; ++p) {
        REG_QH_PRODUTO_SERVICO_CHAVE chave{};
        if (const long r = StatusArquivo(buffer.ArqProdutoServicoChave.LeRegistro(p, &chave)); r < 0) {
            libera();
            return r;
        }
        if (!selecionados.contains(chave.PonteiroProdutoServico)) continue;
        // Cannot throw, since the selected positions were taken from this same cache.
        const auto& cabecalho = cabecalhos.at(chave.PonteiroProdutoServico);
        _REG_QH_PRODUTO_SERVICOPS ps{};
        long r = LeProdutoServicoFromChave(static_cast<uint32_t>(p), chave, cabecalho, &ps, grades);
        if (r >= 0 && ps.PonteiroProdutoServico == 0) {
            // Only the name is allocated at this point, so it is all there is to free.
            LiberaNome(&ps);
            continue;
        }
        if (r >= 0 && (flags & kLeCodigos)) {
            auto* elemento = AlocaArray<_REG_QH_PRODUTO_SERVICO_CODIGOPS>(1);
            if (elemento == nullptr) {
                r = E_OUTOFMEMORY;
            } else {
                const auto c = codigos.find(static_cast<uint32_t>(p));
                if (c != codigos.end()) *elemento = c->second;
                ps.ListaCodigo = elemento;
                ps.QuantidadeCodigo = 1;
            }
        }
        if (r >= 0) r = LeProdutoServicoListas(cabecalho, &ps, &buffer, listas);
        // Stored before the error is tested, so that libera also releases what a half-built
        // product already holds.
        saida.push_back(ps);
        if (r < 0) {
            libera();
            return r;
        }
    }
    // saida is freed here only if the handover fails; after a good one the products belong to
    // lista.
    if (const long r = EntregaLista(&saida, lista); r < 0) {
        libera();
        return r;
    }
    return abertura;
}
