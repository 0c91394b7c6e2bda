// The frame of the EFD file: the register table, the placing and counting
// of lines, block 9, the name, the writing and the signature.
#include "vbnucleo/sped/QHGeradorArquivoCotepe0908.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "plataforma/RestosGravacao.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/geradores/ArquivoAssinado.h"
#include "vbnucleo/sped/ConfereLeituraSped.h"
#include "vbnucleo/sped/LinhaCotepe0908.h"

namespace {

// One row of the register table. A register's field ids run on from id, one per width: C100 starts
// at 1301 with 29 widths and ends at 1329, so the next row, 1401, does not overlap it. A new width
// therefore needs a free id before the next row.
struct Registro {
    uint16_t id;
    const char* codigo;
    char bloco;  // 'A' the whole file
    // A head line goes in front of what its list already holds, so opening registers can be made
    // after the body they describe.
    bool cabeca;
    // False for 0000, 9001, 9900, 9990 and 9999, whose totals CarregarBloco9 sets by hand because
    // 9900 has to state them before all of these lines exist.
    bool contado;
    std::initializer_list<uint16_t> larguras;
};

// Every register of the file: its first field's id, code, list, place and
// whether AdicionaLinha counts it, and the widths of its fields.
const Registro kRegistros[] = {
    {101, "0000", 'A', true, false, {4, 3, 1, 8, 8, 100, 14, 11, 2, 14, 7, 255, 9, 1, 1}},
    {201, "0001", '0', true, true, {4, 1}},
    {301, "0005", '0', false, true, {4, 60, 8, 60, 10, 60, 60, 11, 11, 255}},
    {401, "0015", '0', false, true, {4, 2, 14}},
    {501, "0100", '0', false, true, {4, 100, 11, 15, 14, 8, 60, 10, 60, 60, 10, 10, 255, 7}},
    {601, "0150", '0', false, true, {4, 60, 100, 5, 14, 11, 14, 7, 9, 60, 10, 60, 60}},
    {701, "0190", '0', false, true, {4, 6, 255}},
    {801, "0200", '0', false, true, {4, 60, 255, 255, 60, 6, 2, 8, 3, 2, 4, 6}},
    {901, "0400", '0', false, true, {4, 10, 255}},
    {1001, "0460", '0', false, true, {4, 6, 255}},
    {1101, "0990", '0', false, true, {4, 255}},
    {1201, "C001", 'C', true, true, {4, 1}},
    {1301, "C100", 'C', false, true, {4,   1,   1,   60,  2,   2,   3,   9,   44,  8,
                                      8,   255, 1,   255, 255, 255, 1,   255, 255, 255,
                                      255, 255, 255, 255, 255, 255, 255, 255, 255}},
    {1401, "C170", 'C', false, true, {4, 3,   60,  255, 255, 6,   255, 255, 1,   3,   4,   10, 255,
                                      6, 255, 255, 255, 255, 1,   2,   3,   255, 6,   255, 2,  255,
                                      8, 255, 255, 255, 2,   255, 8,   255, 255, 255, 255}},
    {1501, "C190", 'C', false, true, {4, 3, 4, 6, 255, 255, 255, 255, 255, 255, 255, 6}},
    {1551, "C195", 'C', false, true, {4, 6, 255}},
    {1601, "C300", 'C', false, true, {4, 2, 4, 3, 6, 6, 8, 255, 255, 255, 255}},
    {1701, "C310", 'C', false, true, {4, 255}},
    {1801, "C320", 'C', false, true, {4, 3, 4, 6, 255, 255, 255, 255, 6}},
    {1901, "C321", 'C', false, true, {4, 60, 255, 6, 255, 255, 255, 255, 255, 255}},
    {1931, "C350", 'C', false, true, {4, 3, 3, 6, 8, 14, 255, 255, 255, 255, 255, 255}},
    {1951, "C370", 'C', false, true, {4, 3, 60, 255, 6, 255, 255}},
    {1961, "C390", 'C', false, true, {4, 3, 4, 6, 255, 255, 255, 255, 6}},
    {2001, "C400", 'C', false, true, {4, 2, 20, 21, 3}},
    {2101, "C405", 'C', false, true, {4, 8, 3, 6, 6, 255, 255}},
    {2201, "C410", 'C', false, true, {4, 255, 255}},
    {2301, "C420", 'C', false, true, {4, 7, 255, 2, 255}},
    {2401, "C425", 'C', false, true, {4, 60, 255, 6, 255, 255, 255}},
    {2501, "C460", 'C', false, true, {4, 2, 2, 6, 8, 255, 255, 255, 14, 60}},
    {2601, "C470", 'C', false, true, {4, 60, 255, 255, 6, 255, 3, 4, 6, 255, 255}},
    {2701, "C490", 'C', false, true, {4, 3, 4, 6, 255, 255, 255, 6}},
    {2801,
     "C495",
     'C',
     false,
     true,
     {4, 6, 60, 255, 255, 6, 255, 255, 255, 255, 255, 255, 255, 255, 255}},
    {2901, "C990", 'C', false, true, {4, 255}},
    {3001, "D001", 'D', true, true, {4, 1}},
    {3101, "D990", 'D', false, true, {4, 255}},
    {3201, "E001", 'E', true, true, {4, 1}},
    {3231, "E100", 'E', false, true, {4, 8, 8}},
    {3251,
     "E110",
     'E',
     false,
     true,
     {4, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}},
    {3281, "E116", 'E', false, true, {4, 3, 255, 8, 255, 15, 1, 255, 255, 6}},
    {3301, "E990", 'E', false, true, {4, 255}},
    {3401, "G001", 'G', true, true, {4, 1}},
    {3501, "G990", 'G', false, true, {4, 255}},
    {3601, "H001", 'H', true, true, {4, 1}},
    {3701, "H005", 'H', true, true, {4, 8, 255, 2}},
    {3801, "H010", 'H', false, true, {4, 60, 6, 255, 255, 255, 1, 60, 255, 255}},
    {3901, "H990", 'H', false, true, {4, 255}},
    {4001, "1001", '1', true, true, {4, 1}},
    {4101, "1010", '1', false, true, {4, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {4171, "1600", '1', false, true, {4, 60, 255, 255}},
    {4201, "1990", '1', false, true, {4, 255}},
    {4301, "9001", '9', true, false, {4, 1}},
    {4401, "9900", '9', false, false, {4, 4, 255}},
    {4501, "9990", '9', false, false, {4, 255}},
    {4601, "9999", 'A', false, false, {4, 255}},
    {4701, "", 0, false, false, {3, 256}},  // the EAD line's layout, no register
};

// Finds a row by the id of its first field only; the id of a later field, such as 202, finds
// nothing. The row with bloco 0 is passed over, so 4701 has a layout but neither a name nor a list
// to go to.
const Registro* BuscaRegistro(uint16_t id) {
    for (const Registro& r : kRegistros) {
        if (r.id == id && r.bloco != 0) return &r;
    }
    return nullptr;
}

// What one 9900 line states. std::qsort moves these as raw bytes and OrdenaReg9900 casts back to
// this type, so it has to stay a plain struct.
struct Contagem {
    uint32_t quantidade;
    uint16_t registro;
};

}  // namespace

CQHGeradorArquivoCotepe0908::CQHGeradorArquivoCotepe0908() = default;

CQHGeradorArquivoCotepe0908::~CQHGeradorArquivoCotepe0908() { LiberaPosicoesCupons(); }

long CQHGeradorArquivoCotepe0908::OnInicializa() {
    AdicionaCamposEAD(&L(4701));
    for (Lista* l : {&ListaArquivo, &ListaBloco0, &ListaBlocoC, &ListaBlocoD, &ListaBlocoE,
                     &ListaBlocoG, &ListaBlocoH, &ListaBloco1, &ListaBloco9}) {
        l->Libera();
    }
    return 0;
}

// Builds a register's layout from its table row, numbering the fields upwards from the register's
// id: 201 gives field 201 with width 4 and field 202 with width 1. It reads the table directly,
// not through BuscaRegistro, so 4701 is filled as well. An id not in the table leaves the list
// empty.
void CQHGeradorArquivoCotepe0908::PreencheLeiaute(Leiaute* lista, uint16_t registro) {
    lista->RemoveTodos();
    for (const Registro& r : kRegistros) {
        if (r.id != registro) continue;
        uint16_t id = registro;
        for (uint16_t largura : r.larguras) {
            lista->Adiciona(REG_QH_CAMPO_LEIAUTE{id++, largura, 0, 0});
        }
        return;
    }
}

// A CLinhaCotepe0908 holds a reference to its layout, not a copy, so a layout may be erased only
// when no line made from it is still in use.
void CQHGeradorArquivoCotepe0908::LimpaLeiautes(std::initializer_list<uint16_t> registros) {
    for (uint16_t r : registros) m_leiautes.erase(r);
}

std::string CQHGeradorArquivoCotepe0908::GetNomeRegistro(uint16_t registro) {
    const Registro* r = BuscaRegistro(registro);
    return r == nullptr ? std::string() : r->codigo;
}

// Orders by table id, not by code text: 1001 (id 4001) comes after H990 (id 3901), as the blocks
// do in the file, whereas sorting the text would put it before C001. Both ids are 16 bits and are
// widened to int, so the subtraction cannot overflow.
int CQHGeradorArquivoCotepe0908::OrdenaReg9900(const void* a, const void* b) {
    const auto* x = static_cast<const Contagem*>(a);
    const auto* y = static_cast<const Contagem*>(b);
    return static_cast<int>(x->registro) - static_cast<int>(y->registro);
}

// AdicionaLinha uses the result without testing it, so every block letter given to a register in
// the table needs a case here.
CQHGeradorArquivoCotepe0908::Lista* CQHGeradorArquivoCotepe0908::ListaDoBloco(char bloco) {
    switch (bloco) {
        case 'A':
            return &ListaArquivo;
        case '0':
            return &ListaBloco0;
        case 'C':
            return &ListaBlocoC;
        case 'D':
            return &ListaBlocoD;
        case 'E':
            return &ListaBlocoE;
        case 'G':
            return &ListaBlocoG;
        case 'H':
            return &ListaBlocoH;
        case '1':
            return &ListaBloco1;
        case '9':
            return &ListaBloco9;
        default:
            return nullptr;
    }
}

bool CQHGeradorArquivoCotepe0908::AdicionaLinha(const std::string& linha, uint16_t registro) {
    const Registro* r = BuscaRegistro(registro);
    if (r == nullptr) return false;
    Lista* lista = ListaDoBloco(r->bloco);
    // Of two head lines in one block, the one added last comes first in the file: H005 has to be
    // added before H001.
    if (r->cabeca) {
        lista->AdicionaNaFrente(linha);
    } else {
        lista->Adiciona(linha);
    }
    if (r->contado) ++ContagemRegistros[registro];
    return true;
}

// An opening register: indicator 1 when its block is still empty.
bool CQHGeradorArquivoCotepe0908::Abertura(uint16_t registro, char bloco) {
    CLinhaCotepe0908 linha(L(registro));
    linha.Codigo(registro, GetNomeRegistro(registro));
    // The indicator is taken from the list as it stands now, so the opening is made after the
    // block's body but before its closing line, which would make an empty block look filled. An
    // empty block D gives 1 here, and its closing line then counts 2.
    linha.Numero(registro + 1, ListaDoBloco(bloco)->Vazio() ? 1 : 0, true);
    AdicionaLinha(linha.Monta(), registro);
    return true;
}

// A closing register: the block's lines plus `extra` (itself, and 9999 for 9990).
bool CQHGeradorArquivoCotepe0908::Fechamento(uint16_t registro, char bloco, uint32_t extra) {
    CLinhaCotepe0908 linha(L(registro));
    linha.Codigo(registro, GetNomeRegistro(registro));
    // The closing line is not in the list yet, hence `extra`; anything added to the block
    // afterwards would be missing from the total. For block 9, with 9001 and 30 lines of 9900
    // held, 31 + 2 gives 33.
    linha.Numero(registro + 1, static_cast<int64_t>(ListaDoBloco(bloco)->Quantidade() + extra),
                 false);
    AdicionaLinha(linha.Monta(), registro);
    return true;
}

// Clears the record first, so whatever an earlier read left there is lost; details of the failure
// have to be set after this call.
void CQHGeradorArquivoCotepe0908::Falha(uint32_t mensagem) {
    CQHDadosErro* erro = GetConexoes()->GetUltimoErro();
    erro->Limpar();
    erro->SetAviso(mensagem, 0);
}

bool CQHGeradorArquivoCotepe0908::Confere(long resultado, int operacao) {
    return ConfereLeituraSped(GetConexoes(), resultado, operacao);
}

// Until a file has been written the name is made from the clock, so two calls can give different
// names; afterwards the name of the written file is returned. No destination folder gives an empty
// name, which GravarArquivo treats as a failure.
std::string CQHGeradorArquivoCotepe0908::GetNomeArquivo() {
    if (!m_nomeArquivo.empty()) return m_nomeArquivo;
    const std::string pasta = GetDiretorioDestino();
    if (pasta.empty()) return {};
    CQHDataEx agora;
    agora.SetDataHoraAtual();
    // RemovePreparosAbandonados recognises this pattern, report number, 14 digits and ".txt"; the
    // two have to change together.
    return pasta + "/" + GetNumeroLaudo() + agora.FormataData("") + agora.FormataHora("") + ".txt";
}

bool CQHGeradorArquivoCotepe0908::GerarArquivo(REG_PARAMETROS parametros) {
    GetConexoes();  // made here when the caller handed none
    // Each generation starts from empty lists and counts.
    for (Lista* l : {&ListaArquivo, &ListaBloco0, &ListaBlocoC, &ListaBlocoD, &ListaBlocoE,
                     &ListaBlocoG, &ListaBlocoH, &ListaBloco1, &ListaBloco9}) {
        l->Libera();
    }
    // Counts left from an earlier run would come out as 9900 lines for registers this file may not
    // have.
    ContagemRegistros.RemoveAll();
    ListaObservacoes.RemoveTodos();
    LiberaPosicoesCupons();
    // Without this a second run would reuse the first file's name, and a failed one would still
    // answer it.
    m_nomeArquivo.clear();
    m_inicioExecucao = restosgravacao::InicioExecucao();
    if (GetConexoes()->LeFilial(parametros.PonteiroFilial, &DadosFilial) < 0) return false;
    DataInicial = parametros.DataInicial;
    DataFinal = parametros.DataFinal;
    Perfil = parametros.Perfil;
    Finalidade = parametros.Finalidade;
    ValorTotalICMS = CURRENCY{};
    // The result is kept rather than returned at once, so that the loaded data is released after a
    // failure too.
    const bool ok = GeraBlocos();
    LimparDadosBloco0();
    LimparDadosBlocoC();
    LimparDadosBlocoH();
    LiberaPosicoesCupons();
    return ok;
}

// Makes a shorter file than GerarArquivo: blocks 0 and C behind the 0000 line, without the other
// blocks, the 9900 counts or the 9999 total.
bool CQHGeradorArquivoCotepe0908::GerarArquivoSpedFiscal(REG_PARAMETROS parametros) {
    GetConexoes();
    for (Lista* l : {&ListaArquivo, &ListaBloco0, &ListaBlocoC, &ListaBlocoD, &ListaBlocoE,
                     &ListaBlocoG, &ListaBlocoH, &ListaBloco1, &ListaBloco9}) {
        l->Libera();
    }
    ContagemRegistros.RemoveAll();
    LiberaPosicoesCupons();
    m_nomeArquivo.clear();
    if (GetConexoes()->LeFilial(parametros.PonteiroFilial, &DadosFilial) < 0) return false;
    DataInicial = parametros.DataInicial;
    DataFinal = parametros.DataFinal;
    Perfil = parametros.Perfil;
    Finalidade = parametros.Finalidade;
    // The second load is skipped when the first fails, but the clean-up below runs either way;
    // from here on `ok` stops each later step.
    bool ok = BuscarDadosBlocoC() && CarregarSubBlocoC4();
    LimparDadosBlocoC();
    ok = ok && BuscarDadosBloco0();
    // Every unit a product names gets its 0190 line, ahead of the 0200 lines.
    for (POSITION p = MapaProdutos.GetStartPosition(); ok && p != nullptr;) {
        uint32_t numero = 0;
        CQHDadosProdutoServico produto;
        MapaProdutos.GetNextAssoc(p, numero, produto);
        CQHDadosUnidadeMedida unidade;
        ok = GetUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade);
    }
    // Walking the units rather than the products writes one line for each key of the map, however
    // many products share that unit.
    for (POSITION p = MapaUnidades.GetStartPosition(); ok && p != nullptr;) {
        uint32_t numero = 0;
        CQHDadosUnidadeMedida unidade;
        MapaUnidades.GetNextAssoc(p, numero, unidade);
        CarregarCampos0190(&unidade);
    }
    for (POSITION p = MapaProdutos.GetStartPosition(); ok && p != nullptr;) {
        uint32_t numero = 0;
        CQHDadosProdutoServico produto;
        MapaProdutos.GetNextAssoc(p, numero, produto);
        ok = CarregarCampos0200(&produto);
    }
    LimparDadosBloco0();
    LiberaPosicoesCupons();
    if (!ok) return false;
    // 0000 is made after the join, yet still opens the file, because its row is a head line of the
    // whole-file list.
    JuntaBlocos({&ListaBloco0, &ListaBlocoC});
    AdicionaCampos0000(&L(101));
    if (!CarregarCampos0000()) return false;
    return GravarArquivo(&ListaArquivo);
}

bool CQHGeradorArquivoCotepe0908::GeraBlocos() {
    if (!CarregarBlocoC() || !CarregarBloco1()) return false;
    // Blocks C and 1 are the coupons' last readers: their batch and positions
    // are not held through the other blocks and the writing.
    LiberaPosicoesCupons();
    // Block 9 comes last because it turns the counts of all the other blocks into 9900 lines; a
    // counted line added after it would be in the file but not in its totals.
    if (!CarregarBlocoD() || !CarregarBlocoE() || !CarregarBlocoG() || !CarregarBlocoH() ||
        !CarregarBloco0() || !CarregarBloco9()) {
        return false;
    }
    // This order, not the order of generation above, is the order in the file. The join empties
    // the block lists, so every opening and closing line has to be made before it.
    JuntaBlocos({&ListaBloco0, &ListaBlocoC, &ListaBlocoD, &ListaBlocoE, &ListaBlocoG,
                 &ListaBlocoH, &ListaBloco1, &ListaBloco9});
    AdicionaCampos0000(&L(101));
    AdicionaCampos9999(&L(4601));
    // 0000 has to be placed first, since 9999 counts the lines already held.
    if (!CarregarCampos0000() || !CarregarCampos9999()) return false;
    return GravarArquivo(&ListaArquivo);
}

void CQHGeradorArquivoCotepe0908::JuntaBlocos(std::initializer_list<Lista*> blocos) {
    // Moved, never copied: the file's lines exist once.
    for (Lista* l : blocos) ListaArquivo.Junta(l);
}

void CQHGeradorArquivoCotepe0908::RemovePreparosAbandonados(const std::string& pasta) {
    // This kind's names: the report number, the date and time (14 digits),
    // ".txt".
    const std::string laudo = GetNumeroLaudo();
    RemovePreparosAssinadosAbandonados(
        pasta,
        [&laudo](std::string_view alvo) {
            return restosgravacao::NomeComDigitos(alvo, laudo, 14, ".txt");
        },
        m_inicioExecucao);
}

bool CQHGeradorArquivoCotepe0908::GravarArquivo(Lista* linhas) {
    // Asked for once and kept, because another call could cross a second and give another name.
    const std::string nome = GetNomeArquivo();
    // Written under a staging name and renamed once signed: the file never
    // appears unsigned. The lines are freed once written, and their memory
    // handed back to the system.
    const std::vector<std::string_view> partes = linhas->Partes();
    // What the reads freed (the coupon batches, the lookups) the allocator
    // keeps; handed back now, so that the signer's and the writer's memory
    // does not come on top of it.
    malloc_trim(0);
    // `partes` are views into these lines, so this may run only when the writer has finished with
    // them. Running it again after a failure does no harm: the list is then just emptied once
    // more.
    auto libera = [linhas] {
        linhas->Libera();
        malloc_trim(0);
    };
    if (!nome.empty()) RemovePreparosAbandonados(nome.substr(0, nome.rfind('/')));
    if (nome.empty() || !GravaArquivoAssinado(nome, partes, libera)) {
        libera();
        Falha(kMensagemArquivo);
        // Set after Falha, which clears the record. Without a name the writer never ran, so there
        // is no reason to report.
        if (!nome.empty()) GetConexoes()->GetUltimoErro()->SetMensagemErro(MotivoFalhaAssinado());
        return false;
    }
    m_nomeArquivo = nome;
    return true;
}

bool CQHGeradorArquivoCotepe0908::BuscarDadosBloco9() {
    AdicionaCampos9001(&L(4301));
    AdicionaCampos9900(&L(4401));
    AdicionaCampos9990(&L(4501));
    AdicionaCampos9999(&L(4601));
    return true;
}

bool CQHGeradorArquivoCotepe0908::LimparDadosBloco9() {
    // 4601 is left out because the 9999 line is written only after the blocks are joined.
    LimpaLeiautes({4301, 4401, 4501});
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarBloco9() {
    BuscarDadosBloco9();
    // These lines occur once each and are not counted by AdicionaLinha; three of them are still to
    // be written, as is 0000's own line.
    for (uint16_t r : {101, 4301, 4501, 4601}) ContagemRegistros[r] = 1;
    // There is one 9900 line per register, its own included. With 20 registers counted and the
    // four above, the map holds 24 keys, so this gives 25, the number of lines the loop below
    // writes. The right side is evaluated before the new key is made, so that key is not counted
    // twice.
    ContagemRegistros[4401] = static_cast<uint32_t>(ContagemRegistros.GetCount()) + 1;
    std::vector<Contagem> pares;
    POSITION p = ContagemRegistros.GetStartPosition();
    while (p != nullptr) {
        uint16_t registro = 0;
        uint32_t quantidade = 0;
        ContagemRegistros.GetNextAssoc(p, registro, quantidade);
        pares.push_back(Contagem{quantidade, registro});
    }
    // The map gives its keys in bucket order, so they are copied out and sorted to follow the
    // file.
    std::qsort(pares.data(), pares.size(), sizeof(Contagem), OrdenaReg9900);
    for (const Contagem& c : pares) {
        if (!CarregarCampos9900(c.registro, c.quantidade)) return false;
    }
    // 9001 can follow the 9900 lines because it is a head line; 9990 has to be last, as it counts
    // what the block holds.
    CarregarCampos9001();
    CarregarCampos9990();
    return LimparDadosBloco9();
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos9900(uint16_t registro, uint32_t quantidade) {
    CLinhaCotepe0908 linha(L(4401));
    linha.Codigo(4401, "9900");
    linha.Codigo(4402, GetNomeRegistro(registro));
    linha.Numero(4403, quantidade, false);
    AdicionaLinha(linha.Monta(), 4401);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos9999() {
    CLinhaCotepe0908 linha(L(4601));
    linha.Codigo(4601, "9999");
    // The 1 is this line itself: 0000 and 120 block lines make 121 held, and 122 is written.
    linha.Numero(4602, static_cast<int64_t>(ListaArquivo.Quantidade() + 1), false);
    AdicionaLinha(linha.Monta(), 4601);
    return true;
}
