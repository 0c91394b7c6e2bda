/*
 * Turns record files into single zlib streams stored beside them, and back again. A table from
 * mask bits to catalogue getters picks the files: one entry point lists the paths of the selected
 * groups, another filters paths handed in by the caller. Both pass one path at a time to a shared
 * routine that derives the target name, reads the source whole, runs the codec in memory and only
 * then writes the target. Each call builds its own catalogue from the object's company, user and
 * session, so these have to be set beforehand, and nothing is kept between calls.
 */
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <initializer_list>
#include <string_view>

#include "plataforma/ArquivoNaPasta.h"
#include "plataforma/ArquivoPosix.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHArquivos.h"
#include "vbnucleo/base/QHCaminhos.h"

namespace {

using Getter = std::string (CQHArquivos::*)(bool, bool) const;

// The list only points at its getters. They live as long as kGrupos because the table is
// initialised in place; a list assigned to an entry later would dangle.
struct GrupoArquivos {
    uint32_t bit;
    std::initializer_list<Getter> arquivos;
};

constexpr uint32_t kGrupoEstoque = 0x0400;

// In listing order: the company first, then the bits from 0x0001 up. The
// stock group lists its period files found on disk before these.
const GrupoArquivos kGrupos[] = {
    {0x1000, {&CQHArquivos::GetArqEmpresa}},
    {0x0001, {&CQHArquivos::GetArqFilial}},
    {0x0002,
     {&CQHArquivos::GetArqUsuario, &CQHArquivos::GetArqUsuarioFilial,
      &CQHArquivos::GetArqUsuarioHash}},
    {0x0004, {&CQHArquivos::GetArqCliente}},
    {0x0008, {&CQHArquivos::GetArqVendedor}},
    {0x0010, {&CQHArquivos::GetArqFormaPagto}},
    {0x0020, {&CQHArquivos::GetArqCondicaoPagto, &CQHArquivos::GetArqCondicaoParcelas}},
    {0x0040, {&CQHArquivos::GetArqMensagem}},
    {0x0080, {&CQHArquivos::GetArqTabelaPreco, &CQHArquivos::GetArqTabelaPrecoItem}},
    {0x0100, {&CQHArquivos::GetArqUnidadeMedida}},
    {0x0200,
     {&CQHArquivos::GetArqProdutoServico, &CQHArquivos::GetArqProdutoServicoChave,
      &CQHArquivos::GetArqProdutoServicoCodigo, &CQHArquivos::GetArqProdutoServicoICMS,
      &CQHArquivos::GetArqProdutoServicoISS, &CQHArquivos::GetArqProdutoServicoIPI,
      &CQHArquivos::GetArqProdutoServicoPisCofins, &CQHArquivos::GetArqProdutoServicoComposicao,
      &CQHArquivos::GetArqProdutoServicoInfoFiscal, &CQHArquivos::GetArqProdutoGrade,
      &CQHArquivos::GetArqProdutoGradeItem, &CQHArquivos::GetArqProdutoServicoInfoExtra}},
    {kGrupoEstoque, {&CQHArquivos::GetArqCtrlEstoque}},
    {0x0800, {&CQHArquivos::GetArqEmissoraECF, &CQHArquivos::GetArqEmissoraECFAliquota}},
    {0x2000,
     {&CQHArquivos::GetArqEquipamento, &CQHArquivos::GetArqEquipamentoTextos,
      &CQHArquivos::GetArqMarcaModelo, &CQHArquivos::GetArqMarcaModeloTextos}},
    {0x4000, {&CQHArquivos::GetArqConfiguracoes}},
};

// The sizes are compared first because std::equal reads as many characters of b as a has. toupper
// needs the cast: a negative char is outside its domain.
bool IgualSemCaixa(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// "<prefix>*.DAT" of the file search, which ignores case, for a bare name.
bool CasaPrefixo(std::string_view nome, std::string_view inicio) {
    const std::string_view fim = ".DAT";
    // The length test keeps prefix and extension from overlapping and the subtraction below from
    // wrapping. With the prefix QHSLDES the shortest match has 7 + 4 = 11 characters, QHSLDES.DAT
    // itself.
    return nome.size() >= inicio.size() + fim.size() &&
           IgualSemCaixa(nome.substr(0, inicio.size()), inicio) &&
           IgualSemCaixa(nome.substr(nome.size() - fim.size()), fim);
}

// Whether GetArrayArquivos (mascara, data folder) would list caminho.
bool PertenceAosGrupos(const CQHArquivos& catalogo, uint32_t mascara, const std::string& caminho) {
    for (const GrupoArquivos& grupo : kGrupos) {
        if ((mascara & grupo.bit) == 0) continue;
        if (grupo.bit == kGrupoEstoque) {
            const std::string prefixo = catalogo.GetArqSaldoEstoque(false, false);
            // The folder must match exactly while the name ignores case. The disk is not
            // consulted, so a path that fits the pattern counts even if no such file exists.
            if (ExtraiDiretorio(caminho) == ExtraiDiretorio(prefixo) &&
                CasaPrefixo(ExtraiNomeArquivo(caminho), ExtraiNomeArquivo(prefixo))) {
                return true;
            }
        }
        for (Getter getter : grupo.arquivos) {
            // An exact comparison: a listed file spelled in another case or with another form of
            // its folder does not match.
            if ((catalogo.*getter)(false, false) == caminho) return true;
        }
    }
    return false;
}

// Reads a whole file (others may go on reading and writing it meanwhile).
bool LeArquivo(const std::string& caminho, std::vector<uint8_t>* bytes) {
    ArquivoPosix arquivo;
    if (arquivo.Abre(caminho, ArquivoPosix::modeRead | ArquivoPosix::shareDenyNone) != 0) {
        return false;
    }
    int64_t tamanho = 0;
    if (arquivo.Tamanho(&tamanho) != 0 || tamanho < 0) return false;
    bytes->resize(static_cast<size_t>(tamanho));
    size_t lidos = 0;
    // A file that shrank after its size was taken gives a short read and fails. Bytes appended
    // after that moment are not read.
    if (arquivo.Le(0, bytes->data(), bytes->size(), &lidos) != 0 || lidos != bytes->size()) {
        return false;
    }
    return arquivo.Fecha() == 0;
}

// Frees the inflate state on every path.
class Descompressor {
public:
    // inflateInit reads the allocator and input fields, so it relies on stream_ being zeroed by
    // its member initialiser, which runs before this body. Null allocators select zlib's own.
    Descompressor() { iniciado_ = inflateInit(&stream_) == Z_OK; }
    ~Descompressor() {
        if (iniciado_) inflateEnd(&stream_);
    }
    // A copy would share zlib's internal state, and both destructors would free it.
    Descompressor(const Descompressor&) = delete;
    Descompressor& operator=(const Descompressor&) = delete;

    bool Iniciado() const { return iniciado_; }
    z_stream& Stream() { return stream_; }

private:
    z_stream stream_{};
    bool iniciado_ = false;
};

int Compacta(const std::vector<uint8_t>& entrada, std::vector<uint8_t>* saida, size_t passo) {
    // data() of an empty vector may be null, so zlib gets a real address with length 0. An empty
    // file still gives a valid stream of a few bytes, not an empty copy.
    static const uint8_t kVazio = 0;
    const Bytef* origem = entrada.empty() ? &kVazio : entrada.data();
    // compressBound is the worst case for compress, so the first turn is expected to be enough and
    // the retry is a fallback.
    uLongf tamanho = compressBound(entrada.size());
    for (;;) {
        saida->resize(tamanho);
        // compress reads the capacity from this variable and overwrites it with the size produced,
        // so each turn needs a fresh copy while tamanho keeps the capacity.
        uLongf gerado = tamanho;
        const int r = compress(saida->data(), &gerado, origem, entrada.size());
        if (r == Z_OK) {
            saida->resize(gerado);
            return Z_OK;
        }
        // Only a lack of room is worth another turn. The loop moves on because the caller makes
        // passo at least 1.
        if (r != Z_BUF_ERROR) return r;
        tamanho += passo;
    }
}

// One pass over the stream, the output growing by passo up to one byte past
// maximo; reaching that byte means the file would be too large. A stream is
// no more than its compressed form: repeating whole-buffer calls at each
// growth would cost time in the square of the file size.
int Descompacta(const std::vector<uint8_t>& entrada, std::vector<uint8_t>* saida, size_t passo,
                uint64_t maximo) {
    Descompressor descompressor;
    if (!descompressor.Iniciado()) return Z_MEM_ERROR;
    z_stream& s = descompressor.Stream();

    // The extra byte tells a file of exactly maximo bytes from a longer one: with maximo 4096 the
    // buffer may reach 4097. The largest value is left alone since adding 1 would wrap to 0.
    const uint64_t limite = maximo == UINT64_MAX ? maximo : maximo + 1;
    size_t entregue = 0;  // input handed to zlib so far
    size_t produzido = 0;
    // Twice the input is only a first guess. For empty input it is 0, and the loop grows it before
    // the first inflate.
    saida->resize(static_cast<size_t>(std::min<uint64_t>(2 * uint64_t{entrada.size()}, limite)));
    for (;;) {
        if (s.avail_in == 0 && entregue < entrada.size()) {
            // zlib counts input in a uInt, so an input beyond UINT_MAX bytes is handed over in
            // parts.
            const size_t parte = std::min<size_t>(entrada.size() - entregue, UINT_MAX);
            s.next_in = const_cast<Bytef*>(entrada.data() + entregue);
            s.avail_in = static_cast<uInt>(parte);
            entregue += parte;
        }
        // After this block at least one byte of output is free, so a later Z_BUF_ERROR can only
        // mean that inflate lacks input.
        if (produzido == saida->size()) {
            if (saida->size() >= limite) return Z_BUF_ERROR;
            saida->resize(static_cast<size_t>(std::min<uint64_t>(saida->size() + passo, limite)));
        }
        const size_t livre = std::min<size_t>(saida->size() - produzido, UINT_MAX);
        s.next_out = saida->data() + produzido;
        s.avail_out = static_cast<uInt>(livre);

        int r = inflate(&s, Z_NO_FLUSH);
        // inflate lowers avail_out by what it wrote, so the difference is this turn's output.
        produzido += livre - s.avail_out;
        if (r == Z_STREAM_END) {
            // The stream may end exactly in the extra byte, which is already one too many.
            if (produzido > maximo) return Z_BUF_ERROR;
            saida->resize(produzido);
            return Z_OK;
        }
        // A stream that wants a preset dictionary cannot be restored here. Z_NEED_DICT is positive
        // and not an error code, so it is reported as damaged data.
        if (r == Z_NEED_DICT) r = Z_DATA_ERROR;
        // A cut stream usually answers Z_OK while using up its last input. The next turn has
        // nothing to hand over, inflate makes no progress, and this test ends the loop.
        if (r == Z_BUF_ERROR && s.avail_in == 0 && entregue == entrada.size()) {
            // No progress with room to spare: the stream was cut short.
            return Z_DATA_ERROR;
        }
        if (r != Z_OK && r != Z_BUF_ERROR) return r;
    }
}

}  // namespace

// While this body runs, virtual calls made by Finaliza still reach this class's overrides, which
// they no longer would from the base destructor.
CQHControleArqReplicacao::~CQHControleArqReplicacao() { Finaliza(); }

void CQHControleArqReplicacao::GetArrayArquivos(uint32_t mascara,
                                                std::vector<std::string>* arquivos,
                                                bool transferencia) const {
    // Emptied before the folder test, so an unknown folder leaves an empty list and not the
    // caller's old entries.
    arquivos->clear();
    CQHArquivos catalogo;
    catalogo.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    // An unknown folder would give bare names, that is files of whatever
    // folder the process runs in.
    const std::string pasta =
        transferencia ? catalogo.GetDiretorioTransferencia() : catalogo.GetDiretorioDados();
    if (pasta.empty()) return;

    for (const GrupoArquivos& grupo : kGrupos) {
        if ((mascara & grupo.bit) == 0) continue;
        if (grupo.bit == kGrupoEstoque) {
            BuscaArquivosPrefixo(catalogo.GetArqSaldoEstoque(false, transferencia), arquivos);
        }
        for (Getter getter : grupo.arquivos) {
            arquivos->push_back((catalogo.*getter)(false, transferencia));
        }
    }
}

void CQHControleArqReplicacao::BuscaArquivosPrefixo(const std::string& prefixo,
                                                    std::vector<std::string>* arquivos) {
    const std::string pasta = ExtraiDiretorio(prefixo);
    const std::string inicio = ExtraiNomeArquivo(prefixo);
    // The current folder stands in for the search only; the resulting paths are joined with pasta
    // as it was given.
    const std::string lugar = pasta.empty() ? "." : pasta;
    std::vector<std::string> encontrados;
    sistemaarquivos::ListaPasta(lugar, &encontrados);
    std::vector<std::string> nomes;
    for (const std::string& nome : encontrados) {
        if (!CasaPrefixo(nome, inicio)) continue;
        // A directory can bear a matching name, such as QHSLDES2026.DAT, and must not be handed on
        // as a record file.
        if (sistemaarquivos::ArquivoComum(lugar + "/" + nome)) nomes.push_back(nome);
    }
    // Folder listings come in no fixed order. Sorting by name also puts periods of equal length in
    // time order: 202609 before 202610.
    std::sort(nomes.begin(), nomes.end());
    for (const std::string& nome : nomes) arquivos->push_back(ConcatenaCaminho(nome, pasta));
}

bool CQHControleArqReplicacao::CompactarArquivos(uint32_t mascara, bool transferencia) const {
    CQHArquivos catalogo;
    catalogo.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    // GetArrayArquivos gives an empty list both for an unknown folder and for a mask without
    // groups. Testing the folder here makes the first a failure while mask 0 still succeeds.
    if ((transferencia ? catalogo.GetDiretorioTransferencia() : catalogo.GetDiretorioDados())
            .empty()) {
        return false;
    }
    std::vector<std::string> arquivos;
    GetArrayArquivos(mascara, &arquivos, transferencia);
    for (const std::string& arquivo : arquivos) {
        if (!CompactarDescompactarArquivo(true, arquivo)) return false;
    }
    return true;
}

bool CQHControleArqReplicacao::CompactarAlterados(uint32_t mascara,
                                                  const std::vector<std::string>& alterados) const {
    CQHArquivos catalogo;
    catalogo.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    if (catalogo.GetDiretorioDados().empty()) return false;
    for (const std::string& arquivo : alterados) {
        // A path outside the groups is skipped before its file is looked at and does not count as
        // a failure.
        if (!PertenceAosGrupos(catalogo, mascara, arquivo)) continue;
        if (!CompactarDescompactarArquivo(true, arquivo)) return false;
    }
    return true;
}

bool CQHControleArqReplicacao::DescompactarArquivo(const std::string& caminho) const {
    return CompactarDescompactarArquivo(false, caminho);
}

bool CQHControleArqReplicacao::DescompactarArquivo(const std::string& pasta,
                                                   const std::string& nome) const {
    // A name with separators or ".." could lead out of pasta, so it is refused before the path is
    // built.
    if (!arquivonapasta::NomeSimples(nome)) return false;
    return DescompactarArquivo(ConcatenaCaminho(nome, pasta));
}

bool CQHControleArqReplicacao::CompactarDescompactarArquivo(bool compactar,
                                                            const std::string& caminho) {
    const std::string destino =
        TrocaExtensao(caminho, compactar ? GetExtencaoCompressao() : GetExtencaoBase());
    // The source would be replaced by its own copy.
    if (destino == caminho) return false;
    // Tested after the name check, so a path that maps to itself fails even when no file is there.
    if (!ArquivoPosix::Existe(caminho)) return true;

    // The setting is read again for every existing copy, so a change applies to the next restore.
    // Compression ignores the limit.
    const uint64_t maximo = compactar ? 0 : GetTamanhoMaximoDescompactado();
    std::vector<uint8_t> entrada;
    if (!compactar) {
        // A copy longer than any stream of an allowed file is refused unread.
        int64_t tamanho = 0;
        // If the size cannot be read, the restore goes on: reading the file decides, and maximo
        // still caps the output.
        if (sistemaarquivos::TamanhoArquivo(caminho, &tamanho) &&
            static_cast<uint64_t>(tamanho) > compressBound(maximo))
            return false;
    }
    if (!LeArquivo(caminho, &entrada)) return false;

    std::vector<uint8_t> saida;
    if (CompactarDescompactar(compactar, entrada, &saida, kPassoDescompactacao, maximo) != Z_OK) {
        return false;
    }
    // The target is first touched here, after the whole result is in memory, so a read or codec
    // failure leaves it as it was.
    return gravacao::Grava(
        destino, std::string_view(reinterpret_cast<const char*>(saida.data()), saida.size()));
}

int CQHControleArqReplicacao::CompactarDescompactar(bool compactar,
                                                    const std::vector<uint8_t>& entrada,
                                                    std::vector<uint8_t>* saida, size_t passo,
                                                    uint64_t maximo) {
    // Cleared before entrada is read, so the two must not be the same vector.
    saida->clear();
    // A step of 0 would never enlarge the output, and both loops could turn for ever.
    passo = std::max<size_t>(passo, 1);
    const int r =
        compactar ? Compacta(entrada, saida, passo) : Descompacta(entrada, saida, passo, maximo);
    if (r != Z_OK) saida->clear();
    return r;
}

uint64_t CQHControleArqReplicacao::GetTamanhoMaximoDescompactado() {
    // Only an absent value is replaced by the default. A 0 returned by LeNumero stands, and then
    // only an empty file can be restored.
    return Registro::LeNumero(Colmeia::Maquina, kChaveRegistro, kNomeTamanhoMaximo)
        .value_or(kTamanhoMaximoPadrao);
}
