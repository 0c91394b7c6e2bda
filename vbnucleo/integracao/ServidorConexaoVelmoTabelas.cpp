// Small tables: units, coupon messages, equipment, brands and models with
// their texts, categories with their groups, and the configuration record.
#include <algorithm>
#include <cstring>
#include <map>

#include "vbnucleo/arquivos/QHArqBufferCategoria.h"
#include "vbnucleo/arquivos/QHArqBufferConfiguracoes.h"
#include "vbnucleo/arquivos/QHArqBufferEquipamento.h"
#include "vbnucleo/arquivos/QHArqBufferMarcaModelo.h"
#include "vbnucleo/arquivos/QHArqBufferMensagem.h"
#include "vbnucleo/arquivos/QHArqBufferUnidadeMedida.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"

using namespace velmo;

namespace {

// Lengths in bytes of the fixed records. They size the read buffers and are handed to Varre, so
// each must stay larger than every offset read from its record; the unit record, for example, is
// read up to byte 59 of 96.
constexpr uint32_t kTamanhoUnidade = 96;
constexpr uint32_t kTamanhoMensagem = 552;
constexpr uint32_t kTamanhoEquipamento = 48;
constexpr uint32_t kTamanhoMarcaModelo = 40;
constexpr uint32_t kTamanhoCategoria = 96;
constexpr uint32_t kTamanhoConfiguracao = 4096;

// A text of the companion file into a new block (length + 1, zeroed).
// Position 0 is the empty text: no block, length 0.
long LeTexto(CQHArqDyn& arquivo, int64_t posicao, uint16_t* tamanho, char** bloco) {
    *tamanho = 0;
    *bloco = nullptr;
    // The outputs were cleared before this point, so each early return leaves a null block that
    // the caller can pass to delete[].
    if (posicao == 0) return 0;
    // A position other than 0 must lead to a stored text, so a zero length there is reported as an
    // error and not taken as empty text.
    if (arquivo.LeTamanhoRegistro(posicao) == 0) return StatusArquivo(16012);
    std::string texto;
    if (const long r = StatusArquivo(arquivo.LeTexto(&texto, posicao)); r < 0) return r;
    // The caller owns the block and frees it with delete[]. The extra byte stays zero and ends the
    // string: a text of 4 characters gives a block and a reported size of 5.
    char* b = AlocaArray<char>(texto.size() + 1);
    if (b == nullptr) return E_OUTOFMEMORY;
    std::memcpy(b, texto.data(), texto.size());
    *bloco = b;
    *tamanho = static_cast<uint16_t>(texto.size() + 1);
    return 0;
}

// A copy of a text block, for an element handed on after its list is freed.
char* CopiaBloco(const char* bloco, uint16_t tamanho) {
    // The size includes the terminator, so copying that many bytes keeps the copy terminated. An
    // empty text has no block and stays null.
    if (bloco == nullptr || tamanho == 0) return nullptr;
    char* copia = AlocaArray<char>(tamanho);
    if (copia != nullptr) std::memcpy(copia, bloco, tamanho);
    return copia;
}

// The record does not hold its own position, so the caller passes it in. The code field starts at
// byte 4 and the text at byte 16.
void RegToPsMensagem(uint32_t posicao, const uint8_t* r, _REG_QH_MENSAGEMPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    ps->PonteiroMensagem = posicao;
    CopiaTextoEm(ps->CodigoMensagem, sizeof ps->CodigoMensagem, r, 4);
    CopiaTextoEm(ps->TextoMensagem, sizeof ps->TextoMensagem, r, 16);
}

// The fixed fields come from the record, but the description lives in the companion file, so the
// buffer must still be open. On success the caller owns ps->Descricao.
long RegToPsEquipamento(uint32_t posicao, const uint8_t* r, _REG_QH_EQUIPAMENTOPS* ps,
                        CQHArqBufferEquipamento* buffer) {
    std::memset(ps, 0, sizeof *ps);
    ps->PonteiroEquipamento = posicao;
    CopiaCampo(&ps->PonteiroVelmoEquipamento, r, 8);
    CopiaCampo(&ps->PonteiroVelmoMarca, r, 12);
    CopiaCampo(&ps->PonteiroVelmoModelo, r, 16);
    CopiaCampo(&ps->PonteiroMarca, r, 20);
    CopiaCampo(&ps->PonteiroModelo, r, 24);
    CopiaTextoEm(ps->Codigo, sizeof ps->Codigo, r, 29);
    // The first 8 bytes of the record are the position of the description in the text file, with 0
    // meaning none.
    return LeTexto(buffer->ArqEquipamentoTextos, Campo<int64_t>(r, 0), &ps->TamanhoDescricao,
                   &ps->Descricao);
}

// Both text pointers are left null here. The callers load the texts themselves from the positions
// at bytes 0 and 8, because the search may reject a record after seeing only its code.
void RegToPsMarcaModelo(uint32_t posicao, const uint8_t* r, _REG_QH_MARCA_MODELOPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    ps->PonteiroMarcaModelo = posicao;
    CopiaCampo(&ps->PonteiroVelmoMarcaModelo, r, 16);
    ps->Tipo = r[20];
}

// The pointers are reset after the release, so calling this again on the same element does
// nothing.
void LiberaMarcaModeloTextos(_REG_QH_MARCA_MODELOPS* ps) {
    delete[] ps->Codigo;
    delete[] ps->Descricao;
    ps->Codigo = ps->Descricao = nullptr;
}

}  // namespace

long CServidorConexaoVelmo::LeUnidadeMedida(uint32_t posicao, _REG_QH_UNIDADE_MEDIDAPS* unidade) {
    // Clearing comes before anything can fail, so an error return leaves a zeroed structure
    // instead of the caller's old contents.
    std::memset(unidade, 0, sizeof *unidade);
    CQHArqBufferUnidadeMedida buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoUnidade);
    if (const long r = LeRegistro(buffer.ArqUnidadeMedida, posicao, &registro); r < 0) return r;
    // The position is set only after a successful read, so 0 in this field means that no unit was
    // loaded.
    unidade->PonteiroUnidadeMedida = posicao;
    CopiaTextoEm(unidade->Codigo, sizeof unidade->Codigo, registro.data(), 4);
    CopiaTextoEm(unidade->Descricao, sizeof unidade->Descricao, registro.data(), 16);
    unidade->CasasDecimais = registro[58];
    unidade->TipoProdutoServico = registro[59];
    return 0;
}

long CServidorConexaoVelmo::LeMensagem(uint32_t posicao, _REG_QH_MENSAGEMPS* mensagem) {
    std::memset(mensagem, 0, sizeof *mensagem);
    CQHArqBufferMensagem buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoMensagem);
    if (const long r = LeRegistro(buffer.ArqMensagem, posicao, &registro); r < 0) return r;
    // Byte 518, which the message searches use to leave records out, is not tested here: a read by
    // position returns the record whatever its state.
    RegToPsMensagem(posicao, registro.data(), mensagem);
    return 0;
}

long CServidorConexaoVelmo::ExisteMensagem(const std::u16string& codigo,
                                           _REG_QH_MENSAGEMPS* mensagem) {
    return ExisteMensagem(Ansi(codigo), mensagem);
}

// The whole table is scanned in order. When nothing matches, the status is still that of the
// opening and PonteiroMensagem stays 0, which is how the caller recognises a miss.
long CServidorConexaoVelmo::ExisteMensagem(const std::string& codigo, _REG_QH_MENSAGEMPS* mensagem) {
    std::memset(mensagem, 0, sizeof *mensagem);
    CQHArqBufferMensagem buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    // Shorter codes are padded with zeros and longer ones cut to 12, the width of the record
    // field. A code of exactly 12 leaves no terminator, which is why the comparison is given the
    // length.
    char procurado[12] = {};
    std::memcpy(procurado, codigo.data(), std::min(codigo.size(), sizeof procurado));
    std::vector<uint8_t> registro(kTamanhoMensagem);
    const int64_t n = Quantidade(buffer.ArqMensagem);
    // Positions start at 1, so the last valid one equals the record count.
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(buffer.ArqMensagem, p, &registro); r < 0) return r;
        // The last matching message wins.
        if (registro[518] == 0 &&
            TextoIgual(procurado, reinterpret_cast<const char*>(registro.data() + 4), 12)) {
            RegToPsMensagem(static_cast<uint32_t>(p), registro.data(), mensagem);
        }
    }
    // A non-negative status from the opening is passed on, unlike in the reads by position, which
    // return 0 on success.
    return abertura;
}

long CServidorConexaoVelmo::BuscaMensagem(_REG_QH_LISTA_MENSAGEMPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHArqBufferMensagem buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    std::vector<_REG_QH_MENSAGEMPS> elementos;
    // The first function decides from the raw record whether it is wanted, and the second fills
    // the element. Message elements own no separate blocks, so the error paths below have nothing
    // to release.
    const long r = Varre(
        buffer.ArqMensagem, kTamanhoMensagem,
        [](uint32_t, const uint8_t* reg) { return reg[518] == 0; },
        [](uint32_t p, const uint8_t* reg, _REG_QH_MENSAGEMPS* ps) {
            RegToPsMensagem(p, reg, ps);
            return 0L;
        },
        &elementos);
    if (r < 0) return r;
    if (const long e = EntregaLista(&elementos, lista); e < 0) return e;
    return abertura;
}

long CServidorConexaoVelmo::LeEquipamento(uint32_t posicao, _REG_QH_EQUIPAMENTOPS* equipamento) {
    std::memset(equipamento, 0, sizeof *equipamento);
    CQHArqBufferEquipamento buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoEquipamento);
    if (const long r = LeRegistro(buffer.ArqEquipamento, posicao, &registro); r < 0) return r;
    // The fixed fields are already filled when the description is read, so a failure here returns
    // an error together with a partly filled structure.
    return RegToPsEquipamento(posicao, registro.data(), equipamento, &buffer);
}

// The two filters are combined: a record must satisfy both when both are given, while a zero
// number or an empty code places no restriction.
long CServidorConexaoVelmo::BuscaEquipamentos(const _REG_QH_FILTRO_EQUIPAMENTOPS& filtro,
                                              _REG_QH_LISTA_EQUIPAMENTOPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHArqBufferEquipamento buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    const std::string codigo = Texto(filtro.Codigo, sizeof filtro.Codigo);
    std::vector<_REG_QH_EQUIPAMENTOPS> elementos;
    const long r = Varre(
        buffer.ArqEquipamento, kTamanhoEquipamento,
        [&](uint32_t, const uint8_t* reg) {
            if (filtro.PonteiroVelmoEquipamento != 0 && filtro.PonteiroVelmoEquipamento != U32(reg, 8)) {
                return false;
            }
            // The record field holds 8 characters. Without the length test, a 9-character code
            // such as "12345678X" would match a record "12345678", since only 8 are compared.
            return codigo.empty() ||
                   (codigo.size() <= 8 &&
                    TextoIgual(codigo.c_str(), reinterpret_cast<const char*>(reg + 29), 8));
        },
        [&](uint32_t p, const uint8_t* reg, _REG_QH_EQUIPAMENTOPS* ps) {
            // Descriptions are read only for records that passed the filter, and from the same
            // buffer, which therefore has to outlive the scan.
            return RegToPsEquipamento(p, reg, ps, &buffer);
        },
        &elementos);
    if (r < 0) {
        // The vector does not free the descriptions its elements point to, so they are released by
        // hand when the scan fails partway.
        for (auto& e : elementos) delete[] e.Descricao;
        return r;
    }
    // Once this succeeds the descriptions belong to the list and are freed with it; if it fails
    // they still belong to the vector's elements.
    if (const long e = EntregaLista(&elementos, lista); e < 0) {
        for (auto& q : elementos) delete[] q.Descricao;
        return e;
    }
    return abertura;
}

long CServidorConexaoVelmo::ExisteEquipamento(const std::u16string& codigo,
                                              _REG_QH_EQUIPAMENTOPS* equipamento) {
    return ExisteEquipamento(Ansi(codigo), equipamento);
}

long CServidorConexaoVelmo::ExisteEquipamento(const std::string& codigo,
                                              _REG_QH_EQUIPAMENTOPS* equipamento) {
    std::memset(equipamento, 0, sizeof *equipamento);
    _REG_QH_FILTRO_EQUIPAMENTOPS filtro{};
    // Up to 10 characters are copied although the record holds 8, so a code of 9 or 10 stays too
    // long and the search refuses it instead of matching its first 8.
    std::memcpy(filtro.Codigo, codigo.data(), std::min<size_t>(codigo.size(), 10));
    _REG_QH_LISTA_EQUIPAMENTOPS lista{};
    const long r = BuscaEquipamentos(filtro, &lista);
    if (r >= 0 && lista.Quantidade > 0) {
        *equipamento = lista.Lista[0];
        // The assignment above copied only the pointer, and freeing the list would leave it
        // dangling, so the result gets a block of its own that the caller must free.
        equipamento->Descricao = CopiaBloco(lista.Lista[0].Descricao, lista.Lista[0].TamanhoDescricao);
    }
    // This runs on failure too; the search clears the list before anything else, so there may
    // simply be nothing in it.
    LiberaListaEquipamento(&lista);
    return r;
}

// On success the caller owns both text blocks. Byte 21, which makes the search skip a record, is
// not tested here.
long CServidorConexaoVelmo::LeMarcaModelo(uint32_t posicao, _REG_QH_MARCA_MODELOPS* marcaModelo) {
    std::memset(marcaModelo, 0, sizeof *marcaModelo);
    CQHArqBufferMarcaModelo buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoMarcaModelo);
    if (const long r = LeRegistro(buffer.ArqMarcaModelo, posicao, &registro); r < 0) return r;
    RegToPsMarcaModelo(posicao, registro.data(), marcaModelo);
    long r = LeTexto(buffer.ArqMarcaModeloTextos, Campo<int64_t>(registro.data(), 0),
                     &marcaModelo->TamanhoCodigo, &marcaModelo->Codigo);
    // The description is read only if the code was. If this second read fails, the code block is
    // already in the structure and remains the caller's to free.
    if (r >= 0) {
        r = LeTexto(buffer.ArqMarcaModeloTextos, Campo<int64_t>(registro.data(), 8),
                    &marcaModelo->TamanhoDescricao, &marcaModelo->Descricao);
    }
    return r;
}

// Number and type are tested on the raw record, but the code is a text in the companion file, so
// that filter has to run in the conversion step after the text is loaded.
long CServidorConexaoVelmo::BuscaMarcaModelo(const _REG_QH_FILTRO_MARCA_MODELOPS& filtro,
                                             _REG_QH_LISTA_MARCA_MODELOPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHArqBufferMarcaModelo buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    // A null code in the filter means any code, the same as an empty one.
    const std::string codigo =
        filtro.Codigo == nullptr ? std::string() : Texto(filtro.Codigo, filtro.TamanhoCodigo);
    std::vector<_REG_QH_MARCA_MODELOPS> elementos;
    const long r = Varre(
        buffer.ArqMarcaModelo, kTamanhoMarcaModelo,
        [&](uint32_t, const uint8_t* reg) {
            if (reg[21] != 0) return false;
            if (filtro.PonteiroVelmo != 0 && filtro.PonteiroVelmo != U32(reg, 16)) return false;
            // Tipos is a bit mask: 3 accepts records of type 1 or 2, while 0 accepts none.
            return (reg[20] & filtro.Tipos) != 0;
        },
        [&](uint32_t p, const uint8_t* reg, _REG_QH_MARCA_MODELOPS* ps) {
            RegToPsMarcaModelo(p, reg, ps);
            long s = LeTexto(buffer.ArqMarcaModeloTextos, Campo<int64_t>(reg, 0), &ps->TamanhoCodigo,
                             &ps->Codigo);
            if (s < 0) return s;
            // A record whose code position is 0 has a null block, so an empty string stands in for
            // it.
            const std::string proprio = Texto(ps->Codigo ? ps->Codigo : "", ps->TamanhoCodigo);
            // Sizes are compared first because the text comparison covers only the searched
            // length; otherwise "AB" would match "ABC".
            if (!codigo.empty() &&
                (proprio.size() != codigo.size() ||
                 !TextoIgual(proprio.c_str(), codigo.c_str(), codigo.size()))) {
                // The block is freed now because the later erase removes the element without
                // releasing what it points to.
                LiberaMarcaModeloTextos(ps);
                ps->PonteiroMarcaModelo = 0;  // dropped below
                // A positive value is not an error, so the scan goes on to the next record.
                return 1L;
            }
            s = LeTexto(buffer.ArqMarcaModeloTextos, Campo<int64_t>(reg, 8), &ps->TamanhoDescricao,
                        &ps->Descricao);
            // The code is already loaded when the description fails, so it is released here, and
            // the nulled pointers make a second release in the clean-up below harmless.
            if (s < 0) LiberaMarcaModeloTextos(ps);
            return s;
        },
        &elementos);
    // Records dropped by their code text were appended with no position.
    std::erase_if(elementos, [](const _REG_QH_MARCA_MODELOPS& e) { return e.PonteiroMarcaModelo == 0; });
    // The erase comes before this test but loses no memory, since the elements it removes gave up
    // their texts when they were rejected.
    if (r < 0) {
        for (auto& e : elementos) LiberaMarcaModeloTextos(&e);
        return r;
    }
    if (const long e = EntregaLista(&elementos, lista); e < 0) {
        for (auto& m : elementos) LiberaMarcaModeloTextos(&m);
        return e;
    }
    return abertura;
}

long CServidorConexaoVelmo::ExisteMarcaModelo(uint8_t tipos, const std::u16string& codigo,
                                              _REG_QH_MARCA_MODELOPS* marcaModelo) {
    return ExisteMarcaModelo(tipos, Ansi(codigo), marcaModelo);
}

long CServidorConexaoVelmo::ExisteMarcaModelo(uint8_t tipos, const std::string& codigo,
                                              _REG_QH_MARCA_MODELOPS* marcaModelo) {
    std::memset(marcaModelo, 0, sizeof *marcaModelo);
    // The filter takes a writable pointer, so it points into this local copy, which must live
    // until the search returns.
    std::string copia = codigo;
    _REG_QH_FILTRO_MARCA_MODELOPS filtro{};
    filtro.Tipos = tipos;
    // The size counts the terminator, in line with the sizes kept for texts read from the file.
    filtro.TamanhoCodigo = static_cast<uint16_t>(copia.size() + 1);
    filtro.Codigo = copia.data();
    _REG_QH_LISTA_MARCA_MODELOPS lista{};
    const long r = BuscaMarcaModelo(filtro, &lista);
    if (r >= 0 && lista.Quantidade > 0) {
        const _REG_QH_MARCA_MODELOPS& primeiro = lista.Lista[0];
        *marcaModelo = primeiro;
        // Both texts need their own copies, because the list that owns the originals is freed just
        // below.
        marcaModelo->Codigo = CopiaBloco(primeiro.Codigo, primeiro.TamanhoCodigo);
        marcaModelo->Descricao = CopiaBloco(primeiro.Descricao, primeiro.TamanhoDescricao);
    }
    LiberaListaMarcaModelo(&lista);
    return r;
}

long CServidorConexaoVelmo::LeCategoriaProduto(uint32_t posicao, _REG_QH_CATEGORIAPS* categoria) {
    std::memset(categoria, 0, sizeof *categoria);
    CQHArqBufferCategoria buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoCategoria);
    if (const long r = LeRegistro(buffer.ArqCategoria, posicao, &registro); r < 0) return r;
    // PonteiroGrupo stays 0 in this read: the record does not supply it, and only the search works
    // it out from the codes.
    categoria->PonteiroCategoria = posicao;
    CopiaCampo(&categoria->PonteiroVelmoCategoria, registro.data(), 0);
    CopiaTextoEm(categoria->Codigo, sizeof categoria->Codigo, registro.data(), 5);
    CopiaTextoEm(categoria->Descricao, sizeof categoria->Descricao, registro.data(), 15);
    return 0;
}

// The grupo argument is the position of the group a category belongs to, which for a group is its
// own position. Filter fields left empty or zero are ignored, and the others must all hold.
bool CServidorConexaoVelmo::VerificaFiltroCategoriaProduto(const _REG_QH_CATEGORIAPS& ps,
                                                           const _REG_QH_FILTRO_CATEGORIAPS& filtro,
                                                           uint32_t grupo) {
    if (filtro.Codigo[0] != '\0' && !TextoIgual(filtro.Codigo, ps.Codigo, sizeof ps.Codigo)) {
        return false;
    }
    // The filter position is compared with the group, not the category itself. With group "A" at
    // position 4 and "A1" at 7, a filter of 4 returns both and a filter of 7 returns neither.
    if (filtro.PonteiroCategoria != 0 && filtro.PonteiroCategoria != grupo) return false;
    if (filtro.PonteiroVelmoCategoria != 0 && filtro.PonteiroVelmoCategoria != ps.PonteiroVelmoCategoria) {
        return false;
    }
    return true;
}

// Works in two stages: all records are read and split into groups and subcategories, and only then
// are they linked and filtered. A subcategory may be stored before its group, so it cannot be
// linked while reading.
long CServidorConexaoVelmo::BuscaCategoriaProduto(const _REG_QH_FILTRO_CATEGORIAPS& filtro,
                                                  _REG_QH_LISTA_CATEGORIAPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHArqBufferCategoria buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    std::map<char, _REG_QH_CATEGORIAPS> grupos;
    std::vector<_REG_QH_CATEGORIAPS> subcategorias;
    std::vector<uint8_t> registro(kTamanhoCategoria);
    const int64_t n = Quantidade(buffer.ArqCategoria);
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(buffer.ArqCategoria, p, &registro); r < 0) return r;
        _REG_QH_CATEGORIAPS ps{};
        ps.PonteiroCategoria = static_cast<uint32_t>(p);
        CopiaCampo(&ps.PonteiroVelmoCategoria, registro.data(), 0);
        CopiaTextoEm(ps.Codigo, sizeof ps.Codigo, registro.data(), 5);
        CopiaTextoEm(ps.Descricao, sizeof ps.Descricao, registro.data(), 15);
        // A code of one character makes a group and anything else a subcategory: "A" is a group
        // and "A1" belongs under it.
        if (strnlen(ps.Codigo, sizeof ps.Codigo) == 1) {
            // Groups are keyed by their letter, so if two records share one, the later record
            // replaces the earlier.
            grupos[ps.Codigo[0]] = ps;
        } else {
            subcategorias.push_back(ps);
        }
    }
    std::vector<_REG_QH_CATEGORIAPS> elementos;
    for (const auto& [letra, grupo] : grupos) {
        if (VerificaFiltroCategoriaProduto(grupo, filtro, grupo.PonteiroCategoria)) {
            elementos.push_back(grupo);
        }
    }
    for (_REG_QH_CATEGORIAPS& sub : subcategorias) {
        const auto g = grupos.find(sub.Codigo[0]);
        // A subcategory whose first letter has no group is left out of the result. That covers an
        // empty code too, since no group can have the zero character as its letter.
        if (g == grupos.end()) continue;
        // The link is set before the filter runs and is kept in the element, so callers receive
        // the group's position along with the subcategory.
        sub.PonteiroGrupo = g->second.PonteiroCategoria;
        if (VerificaFiltroCategoriaProduto(sub, filtro, sub.PonteiroGrupo)) elementos.push_back(sub);
    }
    // Ordering by code puts each group right before its subcategories, because "A" sorts ahead of
    // "A1".
    std::sort(elementos.begin(), elementos.end(), [](const auto& a, const auto& b) {
        return std::strncmp(a.Codigo, b.Codigo, sizeof a.Codigo) < 0;
    });
    if (const long e = EntregaLista(&elementos, lista); e < 0) return e;
    return abertura;
}

long CServidorConexaoVelmo::ExisteCategoriaProduto(const std::u16string& codigo,
                                                   _REG_QH_CATEGORIAPS* categoria) {
    return ExisteCategoriaProduto(Ansi(codigo), categoria);
}

long CServidorConexaoVelmo::ExisteCategoriaProduto(const std::string& codigo,
                                                   _REG_QH_CATEGORIAPS* categoria) {
    std::memset(categoria, 0, sizeof *categoria);
    _REG_QH_FILTRO_CATEGORIAPS filtro{};
    // The code is cut to the width of the filter field, and the zeroed filter pads shorter ones.
    std::memcpy(filtro.Codigo, codigo.data(), std::min(codigo.size(), sizeof filtro.Codigo));
    _REG_QH_LISTA_CATEGORIAPS lista{};
    const long r = BuscaCategoriaProduto(filtro, &lista);
    // A plain copy is enough, unlike for equipment and brands: code and description are arrays
    // inside the structure, so nothing in it points into the list freed next.
    if (r >= 0 && lista.Quantidade > 0) *categoria = lista.Lista[0];
    LiberaLista(&lista);
    return r;
}

long CServidorConexaoVelmo::LeConfiguracoes(_REG_QH_CONFIGURACOESPS* configuracoes) {
    std::memset(configuracoes, 0, sizeof *configuracoes);
    CQHArqBufferConfiguracoes buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoConfiguracao);
    // The configuration is read at position 0, whereas the table scans above start at 1.
    if (const long r = LeRegistro(buffer.ArqConfiguracoes, 0, &registro); r < 0) return r;
    // The text is limited to 50 bytes, which keeps it clear of the three single-byte settings read
    // from bytes 52 to 54.
    CopiaTextoEm(configuracoes->FonteVlrAproxTributos, 50, registro.data(), 0);
    configuracoes->BloquearFaturamentoCreditoDisponivel = registro[52];
    configuracoes->BloquearFaturamentoValorEmAtraso = registro[53];
    configuracoes->BloquearFaturamentoDiasEmAtraso = registro[54];
    return 0;
}
