// Table steps of the update run for products and services: grades, product
// records with their dependants, the key index and the code index.

#include <cstring>

#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"
#include "vbnucleo/integracao/MesclagemVelmo.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/registros/QHDadosMestre.h"

using namespace mesclagem_velmo;

namespace {

// The key record: product position at 0, ERP pointer at 4, grade items at 8, 10 and 12, type
// letter at 14 and deletion byte at 15.
constexpr uint32_t kTamanhoChave = 16;
// The code record: key position at 0, up to 16 characters of text from 4 and the kind of code at
// 22.
constexpr uint32_t kTamanhoCodigo = 24;
constexpr int64_t kAliquota18 = 180000;  // 18.0000

int32_t FalhaLista(const CQHDadosErro& erro) {
    // A list can fail without a negative code in its error details. E_FAIL stands in then, because
    // callers test for r < 0 and would take 0 for success.
    const int32_t hr = erro.GetHr();
    return hr < 0 ? hr : static_cast<int32_t>(E_FAIL);
}

// Appends the converted records of one dependent list; the first position
// and the count go to the product record at the offsets given.
template <class Registro, class Obtem, class Converte>
int32_t GravaDependentes(CQHArqEx* arquivo, int total, Obtem obtem, uint8_t* produto,
                         size_t offsetPrimeiro, size_t offsetQuantidade, bool quantidade16,
                         Converte converte) {
    uint32_t quantidade = 0;
    for (int i = 0; i < total; ++i) {
        Registro registro;
        // Clears fields the conversion may not set, and padding too, so that no leftover memory
        // reaches the file.
        std::memset(&registro, 0, sizeof registro);
        converte(obtem(i), &registro);
        // Set to 0 for each record, which asks for an append. Carrying over the previous position
        // would overwrite the record just written.
        int64_t posicao = 0;
        if (const int e = arquivo->GravaRegistro(&registro, &posicao); e != 0) return Status(e);
        // Only the start of the run is kept, since the records of one call follow each other.
        // Three ICMS rates appended at 11, 12 and 13 leave 11 at offset 40 and 3 at offset 76.
        // With an empty list the first position is not touched and the count is 0.
        if (i == 0) Poe<uint32_t>(produto, offsetPrimeiro, static_cast<uint32_t>(posicao));
        ++quantidade;
    }
    // The width has to match the field in the product record: a 32-bit write into a 16-bit count
    // would also overwrite the two bytes after it.
    if (quantidade16) {
        Poe<uint16_t>(produto, offsetQuantidade, static_cast<uint16_t>(quantidade));
    } else {
        Poe<uint32_t>(produto, offsetQuantidade, quantidade);
    }
    return 0;
}

}  // namespace

int32_t CQHAtualizaDadosVelmo::AtualizaProdutoServico(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0200) == 0) return 0;
    CQHArqBufferProdutoServico buffer;
    if (const long r = buffer.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0)
        return static_cast<int32_t>(r);
    buffer.Transferencia = true;
    // Dependants, grades and codes are rebuilt; products and keys are merged.
    const CQHArquivos& a = buffer.Arquivos;
    // These files are removed here, once, because the product and the service pass both append to
    // them; removing them inside a pass would lose what the other had written.
    const std::string reconstruidos[] = {
        a.GetArqProdutoServicoCodigo(false, true),
        a.GetArqProdutoServicoICMS(false, true),
        a.GetArqProdutoServicoISS(false, true),
        a.GetArqProdutoServicoIPI(false, true),
        a.GetArqProdutoServicoPisCofins(false, true),
        a.GetArqProdutoServicoComposicao(false, true),
        a.GetArqProdutoServicoInfoFiscal(false, true),
        a.GetArqProdutoGrade(false, true),
        a.GetArqProdutoGradeItem(false, true),
        a.GetArqProdutoServicoInfoExtra(false, true),
    };
    for (const std::string& caminho : reconstruidos) {
        const int r = sistemaarquivos::RemoveArquivo(caminho);
        // A file that does not exist yet is no failure, as on a first run.
        if (r != 0 && r != ENOENT) return HR_ATUALIZA_ARQUIVO;
    }
    // Opened only after the removal, so the rebuilt files start out empty and the appended
    // positions count from their beginning.
    if (const long r = buffer.Abrir('G'); r < 0) return static_cast<int32_t>(r);
    if (const int32_t r = AtualizaProdutoGrade(conexao, &buffer); r < 0) return r;
    if (const int32_t r = AtualizaProduto(conexao, &buffer); r < 0) return r;
    return AtualizaServico(conexao, &buffer);
}

int32_t CQHAtualizaDadosVelmo::AtualizaProdutoGrade(CConexaoVelmo* conexao,
                                                    CQHArqBufferProdutoServico* buffer) {
    CQHDadosErro erro;
    T_Lista<CQHVQDadosProdutoGrade> grades;
    if (!conexao->GetListaGradeProduto(&erro, &grades)) return FalhaLista(erro);
    for (int i = 0; i < grades.GetQuantidade(); ++i) {
        // Position 0 appends: the grade file was removed before, so there is no old record to look
        // for.
        if (const int32_t r = GravaProdutoGrade(0, grades.GetRef(i), buffer); r < 0) return r;
    }
    return 0;
}

int32_t CQHAtualizaDadosVelmo::AtualizaProduto(CConexaoVelmo* conexao,
                                               CQHArqBufferProdutoServico* buffer) {
    // This failure's details stay where the caller of the run reads them.
    CQHDadosErro* erro = GetConexoes()->GetUltimoErro();
    T_Lista<CQHVQDadosProdutoServico> produtos;
    if (!conexao->GetListaProduto(erro, &produtos)) return FalhaLista(*erro);
    // The letter restricts the pass to product keys; those of services in the same file are
    // neither matched nor marked as deleted.
    return AtualizaProdutoServicoGenerico(buffer, produtos, 'P');
}

int32_t CQHAtualizaDadosVelmo::AtualizaServico(CConexaoVelmo* conexao,
                                               CQHArqBufferProdutoServico* buffer) {
    CQHDadosErro erro;
    T_Lista<CQHVQDadosProdutoServico> servicos;
    if (!conexao->GetListaServico(&erro, &servicos)) return FalhaLista(erro);
    return AtualizaProdutoServicoGenerico(buffer, servicos, 'S');
}

int32_t CQHAtualizaDadosVelmo::AtualizaProdutoServicoGenerico(
    CQHArqBufferProdutoServico* buffer, const T_Lista<CQHVQDadosProdutoServico>& lista,
    char letra) {
    // The three maps are members that GravaProdutoServico reads, and this pass runs once for
    // products and once for services. Each has to start with its own keys only.
    m_mapaChaves.clear();
    m_mapaPosicoes.clear();
    m_produtoDaChave.clear();
    CQHArqEx& chaves = buffer->ArqProdutoServicoChave;
    // The slot before position 1 is taken off: 160 bytes give 9 keys. An empty file gives -1,
    // which the test on n and the loop below both pass over.
    const int64_t n = static_cast<int64_t>(chaves.GetLength() / kTamanhoChave) - 1;
    if (lista.GetQuantidade() > 0)
        m_mapaChaves.reserve(static_cast<size_t>(lista.GetQuantidade()) * 121 / 100);
    if (n > 0) {
        m_mapaPosicoes.reserve(static_cast<size_t>(n) * 121 / 100);
        // One element more than there are keys, so that the position serves directly as the index;
        // element 0 is unused.
        m_produtoDaChave.resize(static_cast<size_t>(n) + 1);
    }

    // Of two keys alike, one not deleted wins over a deleted one, else the last.
    std::unordered_map<int64_t, bool> excluida;
    uint8_t registro[kTamanhoChave];
    for (int64_t p = 1; p <= n; ++p) {
        if (const int e = chaves.LeRegistro(p, registro); e != 0) return Status(e);
        if (registro[14] != static_cast<uint8_t>(letra)) continue;
        const ChaveProdutoVelmo chave{Le<uint32_t>(registro, 4), Le<uint16_t>(registro, 8),
                                      Le<uint16_t>(registro, 10), Le<uint16_t>(registro, 12),
                                      registro[14]};
        const bool apagada = registro[15] != 0;
        auto [it, novo] = m_mapaChaves.try_emplace(chave, p);
        // Positions 2 (live) and 6 (deleted) with the same key leave 2 in the map; if 6 is live as
        // well, it takes over.
        if (!novo && (!apagada || excluida[it->second])) it->second = p;
        excluida[p] = apagada;
        // 1 means not confirmed yet, 0 confirmed. The losers among duplicates are entered too; no
        // lookup reaches them, so they stay at 1 and end up deleted.
        m_mapaPosicoes[p] = 1;
        m_produtoDaChave[p] = Le<uint32_t>(registro, 0);
    }

    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        // An early return here skips the marking below, so a pass that breaks off halfway does not
        // delete the keys it had not reached. An empty list, in contrast, leaves every key of this
        // letter to be marked.
        if (const int32_t r = GravaProdutoServico(lista.GetRef(i), buffer); r < 0) return r;
    }

    // Keys that no active product confirmed: their products left the ERP.
    for (const auto& [posicao, pendente] : m_mapaPosicoes) {
        if (pendente != 1) continue;
        // Read again so that only the deletion byte changes and the rest of the record survives.
        // Keys appended during this pass are not in the map and are not visited.
        if (const int e = chaves.LeRegistro(posicao, registro); e != 0) return Status(e);
        registro[15] = 1;
        // The map's key is const, while the write wants a pointer to a position it can modify.
        int64_t p = posicao;
        if (const int e = chaves.GravaRegistro(registro, &p); e != 0) return Status(e);
    }
    return 0;
}

int32_t CQHAtualizaDadosVelmo::GravaProdutoServico(const CQHVQDadosProdutoServico& elemento,
                                                   CQHArqBufferProdutoServico* buffer) {
    REG_QH_PRODUTO_SERVICO convertido;
    DadosToReg(&elemento, &convertido);
    // A plain byte copy, so that the positions and counts of the dependants can be put in by
    // offset before the record is written.
    uint8_t produto[sizeof(REG_QH_PRODUTO_SERVICO)];
    std::memcpy(produto, &convertido, sizeof produto);
    // The ERP pointer and the type letter, which the conversion does not set.
    Poe<uint32_t>(produto, 16, elemento.GetPonteiroProdutoServico());
    // Only the pointer is known here. The unit's position at offset 36 is filled in by
    // AtualizaPonteirosProdutos, which matches this pointer together with the type at 284.
    Poe<uint32_t>(produto, 32, elemento.GetPonteiroUnidadeMedida());
    produto[284] = elemento.GetTipoProdutoServico();
    const char letra = static_cast<char>(elemento.GetTipoProdutoServico());

    // Worked out once and then kept for the products that follow. If reading the master data
    // fails, the flag stays false and the value is not taken as known.
    if (!m_codigoClienteLido) {
        CQHDadosMestre mestre;
        if (const long r = GetConexoes()->LeMestre(&mestre); r < 0) return static_cast<int32_t>(r);
        uint32_t codigo = 0;
        std::memcpy(&codigo, mestre.GetDados().Reservado0, sizeof codigo);
        // A number in the registry takes precedence over the built-in default, which applies when
        // the value cannot be read.
        const uint32_t especial =
            Registro::LeNumero(Colmeia::Maquina, CQHControleArqReplicacao::kChaveRegistro,
                               kNomeClienteAliquota18)
                .value_or(kClienteAliquota18Padrao);
        // Holds the outcome of the comparison, 1 or 0, and not the customer code itself.
        m_codigoCliente = codigo == especial ? 1 : 0;
        m_codigoClienteLido = true;
    }
    const bool aliquota18 = m_codigoCliente == 1;

    // The dependants go first because their positions and counts belong in the product record,
    // which is written after them. First positions start at offset 40 and counts at 76, four bytes
    // apart from one list to the next.
    int32_t r = GravaDependentes<REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS>(
        &buffer->ArqProdutoServicoICMS, elemento.GetQuantidadeICMS(),
        [&](int i) -> const CQHVQDadosProdutoServicoICMS& { return elemento.GetRefICMS(i); },
        produto, 40, 76, false,
        [&](const CQHVQDadosProdutoServicoICMS& e, REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS* d) {
            DadosToReg(&e, d);
            // For this customer the rate from the ERP is replaced on lines with situation 'T'; all
            // other situations keep the converted rate.
            if (aliquota18 && d->SituacaoTributaria == 'T') d->AliquotaICMS.int64 = kAliquota18;
        });
    if (r < 0) return r;
    r = GravaDependentes<REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISS>(
        &buffer->ArqProdutoServicoISS, elemento.GetQuantidadeISS(),
        [&](int i) -> const CQHVQDadosProdutoServicoISS& { return elemento.GetRefISS(i); }, produto,
        44, 80, false, [&](const auto& e, auto* d) { DadosToReg(&e, d); });
    if (r < 0) return r;
    r = GravaDependentes<REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPI>(
        &buffer->ArqProdutoServicoIPI, elemento.GetQuantidadeIPI(),
        [&](int i) -> const CQHVQDadosProdutoServicoIPI& { return elemento.GetRefIPI(i); }, produto,
        48, 84, false, [&](const auto& e, auto* d) { DadosToReg(&e, d); });
    if (r < 0) return r;
    // PIS and COFINS go to the same file in two separate calls, so each forms an unbroken run of
    // its own. Two PIS rates at 21 and 22 put a following COFINS rate at 23, and the product
    // points to 21 and 23.
    r = GravaDependentes<REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS>(
        &buffer->ArqProdutoServicoPisCofins, elemento.GetQuantidadePIS(),
        [&](int i) -> const CQHVQDadosProdutoServicoPisCofins& { return elemento.GetRefPIS(i); },
        produto, 52, 88, false, [&](const auto& e, auto* d) { DadosToReg(&e, d); });
    if (r < 0) return r;
    r = GravaDependentes<REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS>(
        &buffer->ArqProdutoServicoPisCofins, elemento.GetQuantidadeCOFINS(),
        [&](int i) -> const CQHVQDadosProdutoServicoPisCofins& { return elemento.GetRefCOFINS(i); },
        produto, 56, 92, false, [&](const auto& e, auto* d) { DadosToReg(&e, d); });
    if (r < 0) return r;
    r = GravaDependentes<REG_QH_PRODUTO_SERVICO_COMPOSICAO>(
        &buffer->ArqProdutoServicoComposicao, elemento.GetQuantidadeComposicao(),
        [&](int i) -> const CQHVQDadosProdutoServicoComposicao& {
            return elemento.GetRefComposicao(i);
        },
        produto, 60, 96, false, [&](const auto& e, auto* d) { DadosToReg(&e, d); });
    if (r < 0) return r;
    r = GravaDependentes<REG_QH_PRODUTO_SERVICO_INFO_FISCAL>(
        &buffer->ArqProdutoServicoInfoFiscal, elemento.GetQuantidadeInfoFiscal(),
        [&](int i) -> const CQHVQDadosProdutoServicoInfoFiscal& {
            return elemento.GetRefInfoFiscal(i);
        },
        produto, 64, 100, false, [&](const auto& e, auto* d) { DadosToReg(&e, d); });
    if (r < 0) return r;
    // The only list with a 16-bit count, hence the true.
    r = GravaDependentes<REG_QH_PRODUTO_SERVICO_INFO_EXTRA>(
        &buffer->ArqProdutoServicoInfoExtra, elemento.GetQuantidadeInfoExtra(),
        [&](int i) -> const CQHVQDadosProdutoServicoInfoExtra& {
            return elemento.GetRefInfoExtra(i);
        },
        produto, 68, 104, true, [&](const auto& e, auto* d) { DadosToReg(&e, d); });
    if (r < 0) return r;

    CQHArqEx& arquivo = buffer->ArqProdutoServico;
    const bool ativo = elemento.GetInativo() == 0;
    auto gravaProduto = [&](int64_t* posicao) -> int32_t {
        // Stamped on each write, and only now, when the dependants' positions and counts are
        // already in the bytes.
        Carimba(produto, sizeof produto);
        return Status(arquivo.GravaRegistro(produto, posicao));
    };
    // The product position of a key found is the one its key record held
    // when the pass began: this pass writes it back unchanged.
    auto busca = [&](const ChaveProdutoVelmo& chave, int64_t* k, int64_t* posicaoProduto) {
        *k = 0;
        // On a miss k is 0 and the product position keeps the caller's value, which makes both
        // later writes append.
        auto it = m_mapaChaves.find(chave);
        if (it == m_mapaChaves.end()) return;
        *k = it->second;
        *posicaoProduto = m_produtoDaChave[static_cast<size_t>(*k)];
        // Only an active product confirms its key. The existing key of an inactive one is
        // rewritten but stays pending, and the end of the pass marks it as deleted.
        if (ativo) m_mapaPosicoes[*k] = 0;
    };

    const uint32_t ponteiro = elemento.GetPonteiroProdutoServico();
    const auto tipo = static_cast<uint8_t>(letra);
    if (elemento.GetQuantidadeGrade() == 0) {
        // A product without grades has exactly one line, whose key has all three grade items at
        // zero.
        const ChaveProdutoVelmo chave{ponteiro, 0, 0, 0, tipo};
        int64_t k = 0;
        int64_t posicao = 0;
        busca(chave, &k, &posicao);
        // The order matters: the key record needs the product's position, and the code records
        // need the key's position, which the next write returns in k.
        if (const int32_t e = gravaProduto(&posicao); e < 0) return e;
        if (const int32_t e = GravaProdutoServicoChave(&k, posicao, chave, buffer); e < 0) return e;
        const struct {
            std::string codigo;
            uint8_t tipo;
        } codigos[] = {{elemento.GetCodigoProdutoServico(), 1},
                       {elemento.GetRefereciaProdutoServico(), 2},
                       {elemento.GetCodigoBarrasProdutoServico(), 4},
                       {elemento.GetCodigoGTIN(), 8}};
        for (const auto& c : codigos) {
            // A missing code gets no record; otherwise blank entries of many products would pile
            // up in the index.
            if (c.codigo.empty()) continue;
            if (const int32_t e =
                    GravaProdutoServicoCodigo(k, c.codigo.c_str(), c.codigo.size(), c.tipo, buffer);
                e < 0)
                return e;
        }
        return 0;
    }

    // All lines of the grade share one product record. If the first line is found at product 40,
    // the record goes to 40 and later lines write only their keys. If the first line is new, the
    // product is appended, and a line found afterwards has its key redirected to that new
    // position.
    int64_t posicao = 0;
    bool gravado = false;
    bool gravadoEmAchado = false;
    for (int g = 0; g < elemento.GetQuantidadeGrade(); ++g) {
        const CQHVQDadosProdutoServicoGrade& linha = elemento.GetRefGrade(g);
        const ChaveProdutoVelmo chave{ponteiro, linha.GetPonteiroItemGrade1(),
                                      linha.GetPonteiroItemGrade2(), linha.GetPonteiroItemGrade3(),
                                      tipo};
        int64_t k = 0;
        int64_t achada = 0;
        busca(chave, &k, &achada);
        if (k != 0) {
            // A line found later does not move the record: once the product is written, its
            // position holds for all the lines.
            if (!gravado) {
                posicao = achada;
                if (const int32_t e = gravaProduto(&posicao); e < 0) return e;
                gravado = gravadoEmAchado = true;
            }
        } else if (!gravadoEmAchado) {
            // Appended the first time; lines found later rewrite the same record.
            if (const int32_t e = gravaProduto(&posicao); e < 0) return e;
            gravado = true;
        }
        // Done for old and new lines alike, so each key points to the position settled above,
        // whatever it held before.
        if (const int32_t e = GravaProdutoServicoChave(&k, posicao, chave, buffer); e < 0) return e;
        const struct {
            std::string codigo;
            // With grades the codes come from the line and not from the product, and there is no
            // entry of kind 1. Each one refers to the key of its own line, so a bar code leads to
            // the exact grade combination.
            uint8_t tipo;
        } codigos[] = {{linha.GetReferenciaGrade(), 2},
                       {linha.GetCodigoBarras(), 4},
                       {linha.GetCodigoGTIN(), 8}};
        for (const auto& c : codigos) {
            if (c.codigo.empty()) continue;
            if (const int32_t e =
                    GravaProdutoServicoCodigo(k, c.codigo.c_str(), c.codigo.size(), c.tipo, buffer);
                e < 0)
                return e;
        }
    }
    return 0;
}

int32_t CQHAtualizaDadosVelmo::GravaProdutoGrade(int64_t posicao,
                                                 const CQHVQDadosProdutoGrade& grade,
                                                 CQHArqBufferProdutoServico* buffer) {
    // Header layout: first item position at 0, grade pointer at 4, item count at 6, deletion byte
    // at 8. Starting from zeros, a grade without items keeps first position 0 and count 0.
    uint8_t cabecalho[48] = {};
    Poe<uint16_t>(cabecalho, 4, grade.GetPonteiroGrade());
    cabecalho[8] = grade.GetExcluido();
    uint16_t quantidade = 0;
    for (int i = 0; i < grade.GetQuantidadeItem(); ++i) {
        const CQHVQDadosProdutoGradeItem& elemento = grade.GetRefItem(i);
        REG_QH_PRODUTO_GRADE_ITEM item;
        DadosToReg(&elemento, &item);
        item.PonteiroItemGrade = elemento.GetPonteiroItemGrade();
        item.Excluido = elemento.GetExcluido();
        int64_t p = 0;
        if (const int e = buffer->ArqProdutoGradeItem.GravaRegistro(&item, &p); e != 0)
            return Status(e);
        // The items are appended before the header because the header has to carry the position of
        // the first; with the count, the others follow from it.
        if (i == 0) Poe<uint32_t>(cabecalho, 0, static_cast<uint32_t>(p));
        ++quantidade;
    }
    Poe<uint16_t>(cabecalho, 6, quantidade);
    Carimba(cabecalho, sizeof cabecalho);
    return Status(buffer->ArqProdutoGrade.GravaRegistro(cabecalho, &posicao));
}

int32_t CQHAtualizaDadosVelmo::GravaProdutoServicoChave(int64_t* posicaoChave,
                                                        int64_t posicaoProduto,
                                                        const ChaveProdutoVelmo& chave,
                                                        CQHArqBufferProdutoServico* buffer) {
    // Every byte comes from the arguments: what the record held does not matter.
    uint8_t registro[kTamanhoChave] = {};
    Poe<uint32_t>(registro, 0, static_cast<uint32_t>(posicaoProduto));
    Poe<uint32_t>(registro, 4, chave.ponteiro);
    Poe<uint16_t>(registro, 8, chave.grade1);
    Poe<uint16_t>(registro, 10, chave.grade2);
    Poe<uint16_t>(registro, 12, chave.grade3);
    // Byte 15 is left at 0, so rewriting a deleted key brings it back to life. An inactive
    // product's existing key is marked again at the end of the pass.
    registro[14] = chave.tipo;
    // The position works both ways: 0 appends and the new position comes back for the code
    // records, while any other value rewrites that key in place.
    return Status(buffer->ArqProdutoServicoChave.GravaRegistro(registro, posicaoChave));
}

int32_t CQHAtualizaDadosVelmo::GravaProdutoServicoCodigo(int64_t posicaoChave, const char* codigo,
                                                         size_t limite, uint8_t tipo,
                                                         CQHArqBufferProdutoServico* buffer) {
    uint8_t registro[kTamanhoCodigo] = {};
    // The code leads to the key record, and from there to the product, so it still holds when the
    // product record changes place.
    Poe<uint32_t>(registro, 0, static_cast<uint32_t>(posicaoChave));
    // Shorter codes are padded with the zeros of the initialiser. A code of 16 characters or more
    // fills the field with no terminator, and one of 20 keeps its first 16.
    std::memcpy(registro + 4, codigo, std::min<size_t>(limite, 16));
    registro[22] = tipo;
    // Codes are appended without looking for an earlier copy, since the file was emptied at the
    // start of the step.
    int64_t posicao = 0;
    return Status(buffer->ArqProdutoServicoCodigo.GravaRegistro(registro, &posicao));
}
