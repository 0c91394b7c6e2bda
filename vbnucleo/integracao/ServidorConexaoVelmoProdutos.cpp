// Products and services: one product by key position, by code, its key
// record, the sub-lists by read flag, the grade routines and the code that
// the master's search priorities choose.
#include <cstdio>
#include <cstring>

#include "plataforma/IdentidadeArquivo.h"
#include "plataforma/Relogio.h"
#include "vbnucleo/base/QHArqEx.h"
#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"
#include "vbnucleo/registros/QHDadosMestre.h"

using namespace velmo;

namespace {

constexpr uint32_t kTamanhoCabecalho = 384;
// A code record holds the product key at offset 0, 18 bytes of code text at 4 to 21 and the code
// type at 22.
constexpr uint32_t kTamanhoCodigo = 24;
// A grade record holds the first item position at offset 0, the grade pointer at 4 and the item
// count at 6, the last two 16 bits wide.
constexpr uint32_t kTamanhoGrade = 48;
// An item record holds its 16-bit item pointer at offset 0, a 6-byte code at 2 and up to 52 bytes
// of description at 8, so the text ends at byte 59.
constexpr uint32_t kTamanhoGradeItem = 64;
constexpr size_t kLarguraNome = 120;
constexpr size_t kLarguraCodigo = 18;
constexpr size_t kLarguraDescricaoItem = 52;

// Where a header keeps each run: first position and count (offsets).
struct Corrida {
    size_t primeiro;
    size_t quantidade;
    bool quantidade16;
};
// Positions and counts sit in two parallel blocks of the header, 36 bytes apart. The gap at offset
// 72 is not a run: RegToPs reads CodigoServicoLei116 there.
constexpr Corrida kICMS{40, 76, false};
constexpr Corrida kISS{44, 80, false};
constexpr Corrida kIPI{48, 84, false};
constexpr Corrida kPIS{52, 88, false};
constexpr Corrida kCOFINS{56, 92, false};
constexpr Corrida kComposicao{60, 96, false};
constexpr Corrida kInfoFiscal{64, 100, false};
// This count must be read as 16 bits: the bytes from offset 106 belong to CodigoTIPI, and a 32-bit
// read would mix them into the count.
constexpr Corrida kInfoExtra{68, 104, true};

// Gives the header as raw bytes, so that fields can be taken by file offset. It relies on the
// structure having the same layout as the record on disk.
const uint8_t* Bytes(const REG_QH_PRODUTO_SERVICO& cabecalho) {
    return reinterpret_cast<const uint8_t*>(&cabecalho);
}

// The Converte overloads turn one file record into its transfer element; LeCorrida picks the
// overload through the element type. The offsets are those of the file record, so a change of the
// transfer structure must not move them. This one reads up to r[50] and needs a record of at least
// 51 bytes.
void Converte(const uint8_t* r, _REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS* ps) {
    CopiaCampo(&ps->AliquotaICMS, r, 0);
    CopiaCampo(&ps->AliquotaICMSST, r, 8);
    CopiaCampo(&ps->PercentualReducaoBC, r, 16);
    CopiaCampo(&ps->PonteiroFilial, r, 28);
    CopiaCampo(&ps->PonteiroVelmoEstado, r, 32);
    CopiaCampo(&ps->SiglaUF, r, 36);
    CopiaCampo(&ps->CodigoSituacaoTributaria, r, 40);
    CopiaCampo(&ps->CodigoCSOSN, r, 44);
    ps->SituacaoTributaria = r[48];
    ps->PonteiroVelmoSituacaoTributaria = r[49];
    ps->PonteiroVelmoCSOSN = r[50];
}
void Converte(const uint8_t* r, _REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISSPS* ps) {
    CopiaCampo(&ps->AliquotaISS, r, 0);
    CopiaCampo(&ps->PonteiroVelmoMunicipio, r, 8);
}
void Converte(const uint8_t* r, _REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS* ps) {
    CopiaCampo(&ps->AliquotaValorIPI, r, 0);
    CopiaCampo(&ps->PercentualReducaoBCIPI, r, 8);
    CopiaCampo(&ps->DataValidadeReducaoBCIPI, r, 24);
    ps->TipoIPI = r[28];
    ps->ImunidadeIsencaoNaoTributadaIPI = r[29];
    ps->SuspensaoOuAliquotaZeroIPI = r[30];
    ps->CodigoPeriodoApuracaoIPI = r[31];
    CopiaCampo(&ps->CodigoTributacaoSaidaIPI, r, 32);
}
// Serves both PIS and COFINS, whose runs lie in the same file with the same record layout.
void Converte(const uint8_t* r, _REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS* ps) {
    CopiaCampo(&ps->FatorIncidencia, r, 0);
    CopiaCampo(&ps->AliquotaDiferenciada, r, 8);
    CopiaCampo(&ps->Aliquota, r, 16);
    CopiaCampo(&ps->DataInicioVigencia, r, 32);
    CopiaCampo(&ps->DataFinalVigencia, r, 36);
    CopiaCampo(&ps->CST, r, 40);
    CopiaCampo(&ps->CSTDiferenciada, r, 42);
}
void Converte(const uint8_t* r, _REG_QH_PRODUTO_SERVICO_COMPOSICAOPS* ps) {
    CopiaCampo(&ps->Quantidade, r, 0);
    CopiaCampo(&ps->PonteiroFilial, r, 16);
    CopiaCampo(&ps->PonteiroProdutoServicoChave, r, 20);
}
void Converte(const uint8_t* r, _REG_QH_PRODUTO_SERVICO_INFO_FISCALPS* ps) {
    CopiaCampo(&ps->PonteiroFilial, r, 0);
    CopiaCampo(&ps->PonteiroVelmoFilial, r, 4);
    CopiaCampo(&ps->PonteiroVelmoContaContabilSPED, r, 8);
    CopiaCampo(&ps->CodigoTipoItem, r, 12);
    ps->TotalAproximadoTributosEmValor = r[14];
    CopiaCampo(&ps->PonteiroVelmoNaturezaReceita, r, 28);
    CopiaCampo(&ps->TotalAproximadoTributos, r, 32);
}
void Converte(const uint8_t* r, _REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS* ps) {
    CopiaCampo(&ps->PonteiroFilial, r, 0);
    CopiaCampo(&ps->PonteiroCategoria1, r, 8);
    CopiaCampo(&ps->PonteiroCategoria2, r, 12);
    CopiaCampo(&ps->PonteiroCategoria3, r, 16);
    CopiaCampo(&ps->PonteiroVelmoCategoria1, r, 20);
    CopiaCampo(&ps->PonteiroVelmoCategoria2, r, 24);
    CopiaCampo(&ps->PonteiroVelmoCategoria3, r, 28);
    ps->UtilizaBalancaVenda = r[32];
}

// Reads one run of sub-records into a new array (count elements, zeroed).
template <class Ps, class Q>
long LeCorrida(CQHArqEx& arquivo, const REG_QH_PRODUTO_SERVICO& cabecalho, const Corrida& corrida,
               Q* quantidade, Ps** lista) {
    // The header gives the run as a first position and a count; its records follow each other in
    // the sub-file.
    const uint32_t primeiro = U32(Bytes(cabecalho), corrida.primeiro);
    const uint32_t n = corrida.quantidade16 ? U16(Bytes(cabecalho), corrida.quantidade)
                                            : U32(Bytes(cabecalho), corrida.quantidade);
    // An empty run leaves the caller's list pointer and count as they were, which is null and zero
    // in a zeroed product.
    if (n == 0) return 0;
    Ps* array = AlocaArray<Ps>(n);
    if (array == nullptr) return E_OUTOFMEMORY;
    *lista = array;
    *quantidade = static_cast<Q>(n);
    // The array already belongs to the caller's structure at this point, so a read that fails
    // below loses no memory: the elements not reached stay zero and are released with the product.
    const uint32_t tamanho = arquivo.GetTamanhoRegistro();
    std::vector<uint8_t> registro(tamanho);
    for (uint32_t i = 0; i < n; ++i) {
        // The sum is made in 64 bits so that a large first position cannot wrap round. With first
        // position 500 and count 3, the records read are 500, 501 and 502.
        if (const long r = LeRegistro(arquivo, int64_t{primeiro} + i, &registro); r < 0) return r;
        Converte(registro.data(), &array[i]);
    }
    return 0;
}

// The slot of a code type in the codes element, and its width; null for
// another type.
char* SlotCodigo(_REG_QH_PRODUTO_SERVICO_CODIGOPS* codigos, uint8_t tipo, size_t* largura) {
    // The width comes from each slot's own size, so the caller can bound its copy without knowing
    // the structure.
    switch (tipo) {
        case kTipoCodigoPadrao:
            *largura = sizeof codigos->CodigoPadrao;
            return codigos->CodigoPadrao;
        case kTipoCodigoReferencia:
            *largura = sizeof codigos->CodigoReferencia;
            return codigos->CodigoReferencia;
        case kTipoCodigoBarras:
            *largura = sizeof codigos->CodigoBarras;
            return codigos->CodigoBarras;
        case kTipoCodigoGTIN:
            *largura = sizeof codigos->CodigoGTIN;
            return codigos->CodigoGTIN;
        default:
            return nullptr;
    }
}

}  // namespace

// Does both steps at once for a private buffer. AbreProdutos takes them apart for the kept buffer,
// because it has to note the files' identities between them.
long CServidorConexaoVelmo::AbreBuffer(CQHArqBuffer* buffer) {
    if (const long r = InicializaBuffer(buffer); r < 0) return r;
    return buffer->Abrir('L');
}

// Lends the kept buffer to one caller at a time; a caller that finds it taken gets a private one
// instead of waiting. Code that already holds a ProdutosAbertos must pass its buffer on and not
// call this again, as a std::mutex may not be tried by the thread that owns it.
long CServidorConexaoVelmo::AbreProdutos(ProdutosAbertos* abertos) {
    std::unique_lock<std::mutex> trava(m_mutexProdutos, std::try_to_lock);
    if (!trava.owns_lock()) {
        abertos->proprio = std::make_unique<CQHArqBufferProdutoServico>();
        const long r = AbreBuffer(abertos->proprio.get());
        // Set even when the opening failed, so the result must be tested before the buffer is
        // used.
        abertos->buffer = abertos->proprio.get();
        return r;
    }
    // The kept files hold the files they opened, and their read windows those
    // files' bytes: a file replaced since (the update run and a download
    // rename new files over the names) or changed in place makes new ones.
    // Renames show at once (one stat of the folder). Changes in place are
    // conferred file by file after any write or lock of this process, and at
    // most a second late for another process's, as the engine's own windows
    // show them within a minute.
    const uint64_t limpeza = CQHArqEx::GeracaoLimpeza();
    // The unsigned difference stays right when the tick counter wraps: from 4294967000 to 200 it
    // gives 496.
    const uint32_t ticks = Relogio::Atual().Ticks();
    const bool conferir =
        limpeza != m_limpezaConferida || ticks - m_ticksConferencia >= kConferenciaProdutosMs;
    if (m_bufferProdutos && m_bufferProdutos->EstaAberto() &&
        !m_vigiaProdutos.Inalterados(conferir)) {
        // The index's note goes first, so that it never points to a freed buffer. PreparaIndice
        // compares addresses only, and a new buffer at the old address would pass for the kept
        // one.
        NotaBufferIndice(nullptr);
        m_bufferProdutos.reset();
    }
    if (conferir) {
        // This is the generation read before the check, so a write that moves it during the check
        // makes the next call check again.
        m_limpezaConferida = limpeza;
        m_ticksConferencia = ticks;
    }
    if (!m_bufferProdutos || !m_bufferProdutos->EstaInicializado()) {
        NotaBufferIndice(nullptr);
        m_bufferProdutos = std::make_unique<CQHArqBufferProdutoServico>();
        if (const long r = InicializaBuffer(m_bufferProdutos.get()); r < 0) {
            m_bufferProdutos.reset();
            return r;
        }
    }
    // From here the lock lives as long as the caller's ProdutosAbertos, which keeps other threads
    // off the kept buffer until the reading is over.
    abertos->trava = std::move(trava);
    abertos->buffer = m_bufferProdutos.get();
    if (m_bufferProdutos->EstaAberto()) return 0;
    // Noted before the opening: a file renamed over its name in between is
    // newer than noted, so the next call opens it anew. A failed opening
    // leaves every file closed, so the next call opens again.
    const auto caminhos = m_bufferProdutos->Caminhos();
    m_vigiaProdutos.Anota(std::vector<std::string>(caminhos.begin(), caminhos.end()));
    // Must follow Anota, because it copies the identities that Anota has just taken.
    NotaBufferIndice(m_bufferProdutos.get());
    return m_bufferProdutos->Abrir('L');
}

// Changes the buffer address and both identities under one lock, as PreparaIndice reads the three
// together. A null buffer clears them.
void CServidorConexaoVelmo::NotaBufferIndice(const CQHArqBufferProdutoServico* buffer) {
    std::lock_guard<std::mutex> trava(m_mutexIndice);
    m_bufferIndice = buffer;
    m_codigosIndice = buffer ? m_vigiaProdutos.Identidade(kArquivoCodigos) : IdentidadeArquivo();
    m_gradesIndice = buffer ? m_vigiaProdutos.Identidade(kArquivoGrades) : IdentidadeArquivo();
}

long CServidorConexaoVelmo::LePrioridades(PrioridadesCodigo* prioridades) {
    CQHDadosMestre mestre;
    const long r = GetConexoes()->LeMestre(&mestre);
    if (r < 0) return r;
    // 255 marks a type that is never chosen: the searches start with 255 as the best value and
    // accept only a lower one.
    prioridades->fill(255);
    (*prioridades)[kTipoCodigoPadrao] = mestre.GetValorPesquisaProdutoCodigo();
    (*prioridades)[kTipoCodigoReferencia] = mestre.GetValorPesquisaProdutoReferencia();
    (*prioridades)[kTipoCodigoBarras] = mestre.GetValorPesquisaProdutoCodigoBarras();
    (*prioridades)[kTipoCodigoGTIN] = mestre.GetValorPesquisaProdutoCodigoGTIN();
    return 0;
}

// The type byte comes straight from a file record, so the searches test it here before they use it
// as an index into the priorities.
bool CServidorConexaoVelmo::TipoCodigoValido(uint8_t tipo) {
    return tipo == kTipoCodigoPadrao || tipo == kTipoCodigoReferencia ||
           tipo == kTipoCodigoBarras || tipo == kTipoCodigoGTIN;
}

// Returns a pointer into the caller's own record, valid only as long as that record; a grade
// outside 1 to 3 gives null.
uint32_t* CServidorConexaoVelmo::GetPonteiroVelmoGrade(REG_QH_PRODUTO_SERVICO* cabecalho,
                                                       int grade) {
    switch (grade) {
        case 1:
            return &cabecalho->PonteiroVelmoGrade1;
        case 2:
            return &cabecalho->PonteiroVelmoGrade2;
        case 3:
            return &cabecalho->PonteiroVelmoGrade3;
        default:
            return nullptr;
    }
}

uint16_t* CServidorConexaoVelmo::GetPonteiroVelmoItemGrade(REG_QH_PRODUTO_SERVICO_CHAVE* chave,
                                                           int grade) {
    switch (grade) {
        case 1:
            return &chave->PonteiroVelmoItemGrade1;
        case 2:
            return &chave->PonteiroVelmoItemGrade2;
        case 3:
            return &chave->PonteiroVelmoItemGrade3;
        default:
            return nullptr;
    }
}

// Joins grade and item in one number, grade in the high half: grade 5 and item 12 give 5 * 65536 +
// 12 = 327692. This needs a grade pointer that fits in 16 bits, the width it has in the grade
// file. A grade number outside 1 to 3 gives 0.
uint32_t CServidorConexaoVelmo::GetChaveItemGrade(const REG_QH_PRODUTO_SERVICO& cabecalho,
                                                  const REG_QH_PRODUTO_SERVICO_CHAVE& chave,
                                                  int grade) {
    // Copies are made because the two pointer getters take records they may change, while these
    // are constant.
    REG_QH_PRODUTO_SERVICO c = cabecalho;
    REG_QH_PRODUTO_SERVICO_CHAVE k = chave;
    const uint32_t* ponteiroGrade = GetPonteiroVelmoGrade(&c, grade);
    const uint16_t* ponteiroItem = GetPonteiroVelmoItemGrade(&k, grade);
    if (ponteiroGrade == nullptr || ponteiroItem == nullptr) return 0;
    return (*ponteiroGrade << 16) | *ponteiroItem;
}

char* CServidorConexaoVelmo::GetCodigoItemGrade(_REG_QH_PRODUTO_SERVICOPS* produto, int grade) {
    switch (grade) {
        case 1:
            return produto->CodigoItemGrade1;
        case 2:
            return produto->CodigoItemGrade2;
        case 3:
            return produto->CodigoItemGrade3;
        default:
            return nullptr;
    }
}

// Fills the product from the header, the key record and the key number. It needs a block of at
// least 121 bytes in nome, which then belongs to the product; AcrescentaDescricaoGrade later frees
// it with delete[], so it must come from a matching allocation.
void CServidorConexaoVelmo::RegToPs(uint32_t chave, const REG_QH_PRODUTO_SERVICO& cabecalho,
                                    const REG_QH_PRODUTO_SERVICO_CHAVE& registroChave,
                                    _REG_QH_PRODUTO_SERVICOPS* ps, char* nome) {
    const uint8_t* r = Bytes(cabecalho);
    CopiaCampo(&ps->ValorUnitario, r, 0);
    CopiaCampo(&ps->DescontoSugerido, r, 8);
    ps->PonteiroProdutoServicoChave = chave;
    CopiaCampo(&ps->PonteiroUnidadeMedida, r, 36);
    CopiaCampo(&ps->CodigoServicoLei116, r, 72);
    CopiaCampo(&ps->PonteiroVelmoProdutoServico, r, 16);
    ps->PonteiroVelmoItemGrade1 = registroChave.PonteiroVelmoItemGrade1;
    ps->PonteiroVelmoItemGrade2 = registroChave.PonteiroVelmoItemGrade2;
    ps->PonteiroVelmoItemGrade3 = registroChave.PonteiroVelmoItemGrade3;
    CopiaCampo(&ps->CodigoTIPI, r, 106);
    // The text fields lie end to end in the header: 108 to 123, 124 to 141, the name at 142 to
    // 261, then 262 to 279. A wrong width here would take in the start of the next field.
    CopiaTextoEm(ps->CodigoProdutoServicoVelmo, 16, r, 108);
    CopiaTextoEm(ps->ReferenciaPrincipal, 18, r, 124);
    CopiaTextoEm(ps->CodigoNCM, 18, r, 262);
    CopiaCampo(&ps->CodigoExImpostoImportacao, r, 280);
    ps->TipoProdutoServico = r[284];
    ps->CasasDecimaisValorUnitario = r[285];
    ps->IndicadorPPT = r[286];
    ps->IndicadorIAT = r[287];
    ps->EhKitProduto = r[288];
    // The name block: 120 characters and a zero.
    std::memset(nome, 0, kLarguraNome + 1);
    // The name may fill all 120 bytes without a zero of its own; the last byte of the block,
    // cleared just before, ends it.
    std::memcpy(nome, r + 142, kLarguraNome);
    ps->NomeProdutoServico = nome;
    // Counts the whole block with its padding, not the text, until a grade description replaces
    // the block.
    ps->TamanhoNome = kLarguraNome + 1;
    // Kept apart from TamanhoNome because the appended descriptions never change it: it marks
    // where the plain name ends in the longer text.
    ps->TamanhoNomeSemGrade = static_cast<uint8_t>(strnlen(nome, kLarguraNome));
}

// Replaces the name block with a longer one holding the old name, a space and the description. A
// name "Camisa" with "Azul" becomes "Camisa Azul", and TamanhoNome becomes 12: 11 characters and
// the zero.
long CServidorConexaoVelmo::AcrescentaDescricaoGrade(_REG_QH_PRODUTO_SERVICOPS* ps,
                                                     const char* descricao) {
    // A description that fills its 52 bytes has no closing zero, hence the bounded length.
    const size_t largura = strnlen(descricao, kLarguraDescricaoItem);
    if (largura == 0) return 0;
    const std::string nome = Texto(ps->NomeProdutoServico, ps->TamanhoNome);
    const std::string novo = nome + " " + std::string(descricao, largura);
    char* bloco = AlocaArray<char>(novo.size() + 1);
    if (bloco == nullptr) return E_OUTOFMEMORY;
    std::memcpy(bloco, novo.data(), novo.size());
    // The old block is freed only once the new one is filled, so a failed allocation leaves the
    // product with its former name.
    delete[] ps->NomeProdutoServico;
    ps->NomeProdutoServico = bloco;
    ps->TamanhoNome = static_cast<uint16_t>(novo.size() + 1);
    return 0;
}

// Finds the grade by its pointer, then the item within that grade's run, and puts the item's code
// and description into the product. A grade or item that is not found is no error: the result is 0
// and the name stays as it is.
long CServidorConexaoVelmo::LeProdutoDescricaoGradeItem(int grade,
                                                        const REG_QH_PRODUTO_SERVICO& cabecalho,
                                                        _REG_QH_PRODUTO_SERVICOPS* ps,
                                                        const REG_QH_PRODUTO_SERVICO_CHAVE& chave,
                                                        CQHArqBufferProdutoServico* buffer) {
    REG_QH_PRODUTO_SERVICO c = cabecalho;
    REG_QH_PRODUTO_SERVICO_CHAVE k = chave;
    const uint32_t* ponteiroGrade = GetPonteiroVelmoGrade(&c, grade);
    const uint16_t* ponteiroItem = GetPonteiroVelmoItemGrade(&k, grade);
    // A zero grade pointer means the product does not use this grade, so no file is read.
    if (ponteiroGrade == nullptr || ponteiroItem == nullptr || *ponteiroGrade == 0) return 0;

    // The first grade with that pointer decides.
    uint32_t primeiro = 0;
    uint16_t itens = 0;
    bool achou = false;
    std::shared_ptr<const CQHIndiceProdutoVelmo> indice;
    if (const long r = PreparaIndice(buffer, &indice); r < 0) return r;
    // A null index with a good result means the index is turned off, and the file is scanned
    // instead.
    if (indice) {
        achou = indice->Grade(*ponteiroGrade, &primeiro, &itens);
    } else {
        std::vector<uint8_t> registro(kTamanhoGrade);
        const int64_t n = Quantidade(buffer->ArqProdutoGrade);
        // Record positions start at 1, so the last one equals the record count.
        for (int64_t p = 1; p <= n && !achou; ++p) {
            if (const long r = LeRegistro(buffer->ArqProdutoGrade, p, &registro); r < 0) return r;
            if (U16(registro.data(), 4) != *ponteiroGrade) continue;
            primeiro = U32(registro.data(), 0);
            itens = U16(registro.data(), 6);
            achou = true;
        }
    }
    if (!achou) return 0;
    std::vector<uint8_t> item(kTamanhoGradeItem);
    // The grade's items are consecutive records: first position 40 with 3 items gives 40, 41 and
    // 42.
    for (uint32_t i = 0; i < itens; ++i) {
        if (const long r = LeRegistro(buffer->ArqProdutoGradeItem, int64_t{primeiro} + i, &item);
            r < 0) {
            return r;
        }
        if (U16(item.data(), 0) != *ponteiroItem) continue;
        // Copies exactly 6 bytes and adds no zero; whatever follows them in the field is what the
        // earlier clearing left.
        std::memcpy(GetCodigoItemGrade(ps, grade), item.data() + 2, 6);
        return AcrescentaDescricaoGrade(ps, reinterpret_cast<const char*>(item.data()) + 8);
    }
    return 0;
}

// Has three outcomes: a negative error, 0 with a null index when the index is turned off, or 0
// with an index that matches the buffer's files. Callers must test both the result and the
// pointer.
long CServidorConexaoVelmo::PreparaIndice(CQHArqBufferProdutoServico* buffer,
                                          std::shared_ptr<const CQHIndiceProdutoVelmo>* indice) {
    indice->reset();
    // Held through the loading too, so that threads arriving together wait for one index and do
    // not each build their own.
    std::lock_guard<std::mutex> trava(m_mutexIndice);
    if (!m_usaIndice) {
        // Only this object's hold is dropped; a reader still using the index keeps it alive
        // through its own shared pointer.
        m_indice.reset();
        return 0;
    }
    // The kept buffer's files are known; another buffer's are taken from
    // their names now, before any reading.
    IdentidadeArquivo codigos = m_codigosIndice;
    IdentidadeArquivo grades = m_gradesIndice;
    if (buffer != m_bufferIndice) {
        codigos = LeIdentidadeArquivo(buffer->ArqProdutoServicoCodigo.GetFilePath());
        grades = LeIdentidadeArquivo(buffer->ArqProdutoGrade.GetFilePath());
    }
    if (!m_indice || !m_indice->Atual(codigos, grades)) {
        // A new index is built, not the old one reloaded, because other threads may still be
        // reading the old one without the lock.
        auto novo = std::make_shared<CQHIndiceProdutoVelmo>();
        if (const long r = novo->Carrega(buffer, codigos, grades); r < 0) {
            // After a failed load no index is kept, so the next call tries to load again.
            m_indice.reset();
            return r;
        }
        m_indice = std::move(novo);
    }
    *indice = m_indice;
    return 0;
}

// Reads only the lists whose flag bits are set. The first failure ends the work and leaves the
// lists already read in the product, for the caller to release.
long CServidorConexaoVelmo::LeProdutoServicoListas(const REG_QH_PRODUTO_SERVICO& cabecalho,
                                                   _REG_QH_PRODUTO_SERVICOPS* ps,
                                                   CQHArqBufferProdutoServico* buffer,
                                                   uint16_t flags) {
    long r = 0;
    if (flags & kLeICMS) {
        r = LeCorrida(buffer->ArqProdutoServicoICMS, cabecalho, kICMS, &ps->QuantidadeICMS,
                      &ps->ListaICMS);
        if (r < 0) return r;
    }
    if (flags & kLeISS) {
        r = LeCorrida(buffer->ArqProdutoServicoISS, cabecalho, kISS, &ps->QuantidadeISS,
                      &ps->ListaISS);
        if (r < 0) return r;
    }
    if (flags & kLeIPI) {
        r = LeCorrida(buffer->ArqProdutoServicoIPI, cabecalho, kIPI, &ps->QuantidadeIPI,
                      &ps->ListaIPI);
        if (r < 0) return r;
    }
    if (flags & kLePIS) {
        r = LeCorrida(buffer->ArqProdutoServicoPisCofins, cabecalho, kPIS, &ps->QuantidadePIS,
                      &ps->ListaPIS);
        if (r < 0) return r;
    }
    // Reads the same file as PIS; only the position and count taken from the header differ.
    if (flags & kLeCOFINS) {
        r = LeCorrida(buffer->ArqProdutoServicoPisCofins, cabecalho, kCOFINS, &ps->QuantidadeCOFINS,
                      &ps->ListaCOFINS);
        if (r < 0) return r;
    }
    if (flags & kLeComposicao) {
        r = LeCorrida(buffer->ArqProdutoServicoComposicao, cabecalho, kComposicao,
                      &ps->QuantidadeComposicao, &ps->ListaComposicao);
        if (r < 0) return r;
    }
    if (flags & kLeInfoFiscal) {
        r = LeCorrida(buffer->ArqProdutoServicoInfoFiscal, cabecalho, kInfoFiscal,
                      &ps->QuantidadeInfoFiscal, &ps->ListaInfoFiscal);
        if (r < 0) return r;
    }
    if (flags & kLeInfoExtra) {
        r = LeCorrida(buffer->ArqProdutoServicoInfoExtra, cabecalho, kInfoExtra,
                      &ps->QuantidadeInfoExtra, &ps->ListaInfoExtra);
        if (r < 0) return r;
    }
    return 0;
}

// Stores a code in the slot of its type. A second record of the same type replaces the first, and
// a type without a slot is dropped.
void CServidorConexaoVelmo::GuardaCodigo(const uint8_t* registroCodigo,
                                         _REG_QH_PRODUTO_SERVICO_CODIGOPS* codigos) {
    size_t largura = 0;
    char* slot = SlotCodigo(codigos, registroCodigo[22], &largura);
    if (slot != nullptr) {
        CopiaTexto(slot, largura, static_cast<const void*>(registroCodigo + 4), kLarguraCodigo);
    }
}

// Yields two things from one pass: the codes element, if its flag is set, and the single code that
// the priorities choose, which is sought with any flags.
long CServidorConexaoVelmo::LeProdutoServicoCodigos(uint32_t chave, _REG_QH_PRODUTO_SERVICOPS* ps,
                                                    CQHArqBufferProdutoServico* buffer,
                                                    uint16_t flags,
                                                    const PrioridadesCodigo& prioridades) {
    _REG_QH_PRODUTO_SERVICO_CODIGOPS* codigos = nullptr;
    if (flags & kLeCodigos) {
        codigos = AlocaArray<_REG_QH_PRODUTO_SERVICO_CODIGOPS>(1);
        if (codigos == nullptr) return E_OUTOFMEMORY;
        ps->ListaCodigo = codigos;
        // The count is 1 however many codes the product has, because one element carries a slot
        // for each type.
        ps->QuantidadeCodigo = 1;
    }
    std::shared_ptr<const CQHIndiceProdutoVelmo> indice;
    if (const long r = PreparaIndice(buffer, &indice); r < 0) return r;
    if (indice) {
        // The codes element may be null here, when the caller did not ask for the list.
        return indice->CodigosDaChave(chave, codigos, prioridades, ps->CodigoProdutoServico);
    }
    // The chosen code: lowest priority of its type; 0 ends the choice.
    uint8_t melhor = 255;
    bool escolhaEncerrada = false;
    std::vector<uint8_t> registro(kTamanhoCodigo);
    const int64_t n = Quantidade(buffer->ArqProdutoServicoCodigo);
    for (int64_t p = 1; p <= n; ++p) {
        // Once the choice is final, the scan goes on only to fill the slots of the codes element.
        if (escolhaEncerrada && codigos == nullptr) break;
        if (const long r = LeRegistro(buffer->ArqProdutoServicoCodigo, p, &registro); r < 0) {
            return r;
        }
        if (U32(registro.data(), 0) != chave) continue;
        if (codigos != nullptr) GuardaCodigo(registro.data(), codigos);
        if (escolhaEncerrada) continue;
        const uint8_t tipo = registro[22];
        // An equal priority does not replace the earlier code, so on a tie the first record in the
        // file wins. With priorities 2 for standard and 1 for bar code, the records standard, bar
        // code, standard choose the first, then the bar code, and pass over the last.
        if (!TipoCodigoValido(tipo) || prioridades[tipo] >= melhor) continue;
        melhor = prioridades[tipo];
        std::memcpy(ps->CodigoProdutoServico, registro.data() + 4, kLarguraCodigo);
        if (melhor == 0) escolhaEncerrada = true;
    }
    // A key without an accepted code also ends here, with CodigoProdutoServico left as the caller
    // cleared it.
    return 0;
}

long CServidorConexaoVelmo::LeChaveProdutoServico(uint32_t chave,
                                                  REG_QH_PRODUTO_SERVICO_CHAVE* registro,
                                                  CQHArqBufferProdutoServico* buffer) {
    std::memset(registro, 0, sizeof *registro);
    // Declared outside the test so that the lock or the private buffer lasts until the record has
    // been read.
    ProdutosAbertos proprio;
    if (buffer == nullptr) {
        if (const long r = AbreProdutos(&proprio); r < 0) return r;
        buffer = proprio.buffer;
    }
    // The record is returned as read: Excluido is not tested here, unlike in ExisteProdutoServico.
    return StatusArquivo(buffer->ArqProdutoServicoChave.LeRegistro(chave, registro));
}

long CServidorConexaoVelmo::LeProdutoServico(uint32_t chave, _REG_QH_PRODUTO_SERVICOPS* produto,
                                             uint16_t flags, CQHArqBufferProdutoServico* buffer) {
    // Clears the structure without freeing anything, so a product that still owns a name or lists
    // must be released before it is reused here.
    std::memset(produto, 0, sizeof *produto);
    PrioridadesCodigo prioridades{};
    if (const long r = LePrioridades(&prioridades); r < 0) return r;
    return LeProdutoServicoCom(chave, produto, flags, buffer, prioridades);
}

// Does the common work once the priorities are known. It needs a cleared product, as the optional
// fields are written only when there is something to put in them. On failure the product may be
// partly filled and still owns what was allocated.
long CServidorConexaoVelmo::LeProdutoServicoCom(uint32_t chave, _REG_QH_PRODUTO_SERVICOPS* produto,
                                                uint16_t flags, CQHArqBufferProdutoServico* buffer,
                                                const PrioridadesCodigo& prioridades) {
    ProdutosAbertos proprio;
    if (buffer == nullptr) {
        if (const long r = AbreProdutos(&proprio); r < 0) return r;
        buffer = proprio.buffer;
    }
    REG_QH_PRODUTO_SERVICO_CHAVE registroChave{};
    if (const long r =
            StatusArquivo(buffer->ArqProdutoServicoChave.LeRegistro(chave, &registroChave));
        r < 0) {
        return r;
    }
    REG_QH_PRODUTO_SERVICO cabecalho{};
    // The key record leads to the header: several keys can share one header and differ in their
    // grade items.
    if (const long r = StatusArquivo(
            buffer->ArqProdutoServico.LeRegistro(registroChave.PonteiroProdutoServico, &cabecalho));
        r < 0) {
        return r;
    }
    char* nome = AlocaArray<char>(kLarguraNome + 1);
    if (nome == nullptr) return E_OUTOFMEMORY;
    RegToPs(chave, cabecalho, registroChave, produto, nome);
    // RegToPs does not set this one; it is the header's position, while
    // PonteiroProdutoServicoChave is the key's.
    produto->PonteiroProdutoServico = registroChave.PonteiroProdutoServico;

    if (const long r = LeProdutoServicoCodigos(chave, produto, buffer, flags, prioridades); r < 0) {
        return r;
    }
    if (const long r = LeProdutoServicoListas(cabecalho, produto, buffer, flags); r < 0) return r;
    // Runs after RegToPs, which supplies the name to extend, and in grade order, which fixes the
    // order of the words: "Camisa" with "Azul" and "M" becomes "Camisa Azul M".
    for (int grade = 1; grade <= 3; ++grade) {
        if (const long r =
                LeProdutoDescricaoGradeItem(grade, cabecalho, produto, registroChave, buffer);
            r < 0) {
            return r;
        }
    }
    return 0;
}

// Converts the code to the single-byte text used in the code records and passes it on.
long CServidorConexaoVelmo::ExisteProdutoServico(uint8_t tipo, const std::u16string& codigo,
                                                 _REG_QH_PRODUTO_SERVICOPS* produto, uint16_t flags,
                                                 CQHArqBufferProdutoServico* buffer) {
    return ExisteProdutoServico(tipo, Ansi(codigo), produto, flags, buffer);
}

// Looks for a live product of the given kind by any of its codes and reads it in full. When
// several records match, the type with the lowest priority value decides.
long CServidorConexaoVelmo::ExisteProdutoServico(uint8_t tipo, const std::string& codigo,
                                                 _REG_QH_PRODUTO_SERVICOPS* produto, uint16_t flags,
                                                 CQHArqBufferProdutoServico* buffer) {
    std::memset(produto, 0, sizeof *produto);
    PrioridadesCodigo prioridades{};
    if (const long r = LePrioridades(&prioridades); r < 0) return r;
    ProdutosAbertos proprio;
    // Kept because a search that finds nothing returns the opening's own result.
    long abertura = 0;
    if (buffer == nullptr) {
        abertura = AbreProdutos(&proprio);
        if (abertura < 0) return abertura;
        buffer = proprio.buffer;
    }
    char procurado[kLarguraCodigo] = {};
    // The code is padded with zeros to the record's width, and a longer one is cut: of 20
    // characters, the first 18 are searched.
    std::memcpy(procurado, codigo.data(), std::min(codigo.size(), kLarguraCodigo));

    uint32_t escolhida = 0;
    std::shared_ptr<const CQHIndiceProdutoVelmo> indice;
    if (const long r = PreparaIndice(buffer, &indice); r < 0) return r;
    if (indice) {
        const long r = indice->Procura(procurado, tipo, prioridades, buffer, &escolhida);
        if (r < 0) return r;
    } else {
        uint8_t melhor = 255;
        std::vector<uint8_t> registro(kTamanhoCodigo);
        const int64_t n = Quantidade(buffer->ArqProdutoServicoCodigo);
        for (int64_t p = 1; p <= n; ++p) {
            if (const long r = LeRegistro(buffer->ArqProdutoServicoCodigo, p, &registro); r < 0) {
                return r;
            }
            const char* texto = reinterpret_cast<const char*>(registro.data() + 4);
            if (!TextoIgual(texto, procurado, kLarguraCodigo)) continue;
            const uint32_t chave = U32(registro.data(), 0);
            // The key record is read only for a matching text, which spares a second read for each
            // of the other codes.
            REG_QH_PRODUTO_SERVICO_CHAVE registroChave{};
            if (const long r =
                    StatusArquivo(buffer->ArqProdutoServicoChave.LeRegistro(chave, &registroChave));
                r < 0) {
                return r;
            }
            // Tested before the priorities, so that a deleted product or one of another kind
            // cannot take the choice away from a valid one.
            if (registroChave.Excluido != 0 || registroChave.TipoProdutoServico != tipo) continue;
            const uint8_t tipoCodigo = registro[22];
            // With priorities 3 for reference and 1 for bar code, a bar code match wins even when
            // it comes later in the file. Types at 255 are never accepted, so a match of such a
            // type alone finds nothing.
            if (!TipoCodigoValido(tipoCodigo) || prioridades[tipoCodigo] >= melhor) continue;
            melhor = prioridades[tipoCodigo];
            escolhida = chave;
            // No priority is lower than 0, so no later record could change the choice.
            if (melhor == 0) break;
        }
    }
    // Key 0 means nothing was found, as record positions start at 1. The product is then all
    // zeros, and the caller must look at it to tell this from a hit, since the result is not an
    // error.
    if (escolhida == 0) return abertura;
    // Passes on the open buffer and the priorities already read, so the files are not opened again
    // and the master is not read twice.
    return LeProdutoServicoCom(escolhida, produto, flags, buffer, prioridades);
}
