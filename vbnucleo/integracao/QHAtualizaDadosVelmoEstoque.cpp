// Table steps of the update run for stock balances, fiscal printers,
// equipment, brands and models, categories and the ERP configuration.

#include <cstring>
#include <map>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHArqBufferCategoria.h"
#include "vbnucleo/arquivos/QHArqBufferConfiguracoes.h"
#include "vbnucleo/arquivos/QHArqBufferCtrlEstoque.h"
#include "vbnucleo/arquivos/QHArqBufferECF.h"
#include "vbnucleo/arquivos/QHArqBufferEquipamento.h"
#include "vbnucleo/arquivos/QHArqBufferMarcaModelo.h"
#include "vbnucleo/arquivos/QHArqBufferSaldoEstoque.h"
#include "vbnucleo/integracao/MesclagemVelmo.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

using namespace mesclagem_velmo;

namespace {

// Brings the local files into line with the ERP, one table per step. A step returns 0 at once if
// its bit in flags is off; otherwise it fetches the whole list, opens the local file for transfer
// and writes. Printers, equipment, brands and models, and categories go through Mescla, which
// pairs stored records with list entries by a key and calls the step's grava. Stock balances have
// their own two passes over a file per branch, and the configuration is a single header. Fetching
// comes before any file is touched, so a failed query leaves the local data as it was.
constexpr uint32_t kTamanhoControle = 24;
// Layout of a balance as used below: initial quantity at 0, current quantity at 8, a further
// 8-byte value at 16, the control record's number at 32, branch at 40, product at 42 and the three
// grades at 46, 48 and 50.
constexpr uint32_t kTamanhoSaldo = 104;

// A call can fail without a negative result in the error record; E_FAIL then keeps the step from
// looking successful.
int32_t FalhaLista(const CQHDadosErro& erro) {
    const int32_t hr = erro.GetHr();
    return hr < 0 ? hr : static_cast<int32_t>(E_FAIL);
}

// A text file that a step rebuilds; 0 or 0x80043F10.
int32_t ApagaCopia(const std::string& caminho) {
    // A file that does not exist counts as removed, which is the normal case on a first run.
    const int r = sistemaarquivos::RemoveArquivo(caminho);
    return r == 0 || r == ENOENT ? 0 : HR_ATUALIZA_ARQUIVO;
}

// Takes company, user and session from the update object, and marks the buffer as a transfer
// before the caller opens it.
long PreparaTransferencia(CQHArqBuffer* buffer, const CZVInicializador& dono) {
    if (const long r =
            buffer->Inicializa(dono.GetEmpresa(), dono.GetUsuario(), dono.GetNumeroSessao());
        r < 0)
        return r;
    buffer->Transferencia = true;
    return 0;
}

// {product, branch, grade 1, grade 2, grade 3} of a balance record.
struct ChaveSaldo {
    uint32_t produto;
    uint16_t filial, grade1, grade2, grade3;
    bool operator==(const ChaveSaldo&) const = default;
};
struct HashChaveSaldo {
    size_t operator()(const ChaveSaldo& c) const {
        // Packs the key into one number: product from bit 16 up, branch at bit 11, grade 1 at 6,
        // grade 2 at 2 and grade 3 at 0. Product 1, branch 2, grades 3, 1, 1 give 65536 + 4096 +
        // 192 + 4 + 1 = 69829. The masks let keys collide, as branches 1 and 33 do, but operator==
        // still tells them apart.
        return (c.produto << 16) | ((c.filial & 0x1Fu) << 11) | ((c.grade1 & 0x1Fu) << 6) |
               ((c.grade2 & 0xFu) << 2) | (c.grade3 & 3u);
    }
};

ChaveSaldo ChaveDoRegistro(const uint8_t* r) {
    // The branch lies before the product in the record but after it in the key, so the offsets are
    // not in ascending order.
    return {Le<uint32_t>(r, 42), Le<uint16_t>(r, 40), Le<uint16_t>(r, 46), Le<uint16_t>(r, 48),
            Le<uint16_t>(r, 50)};
}

}  // namespace

int32_t CQHAtualizaDadosVelmo::AtualizaSaldoEstoque(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0400) == 0) return 0;
    T_Lista<CQHVQDadosSaldoEstoque> saldos;
    if (const int32_t r = GetListaSaldoEstoque(0, 0, &saldos, conexao); r < 0) return r;
    // Holds pointers into saldos, which therefore must not change or go away until the loop over
    // the branches is done. The map also makes the branches run in ascending order.
    std::map<uint16_t, std::vector<const CQHVQDadosSaldoEstoque*>> porFilial;
    for (int i = 0; i < saldos.GetQuantidade(); ++i) {
        const CQHVQDadosSaldoEstoque& saldo = saldos.GetRef(i);
        // A balance without a branch has no control record to belong to, so it is passed over.
        if (saldo.GetPonteiroFilial() == 0) continue;
        porFilial[saldo.GetPonteiroFilial()].push_back(&saldo);
    }
    CQHArqBufferCtrlEstoque controle;
    CQHArqBufferSaldoEstoque arquivoSaldos;
    if (const long r = PreparaTransferencia(&controle, *this); r < 0)
        return static_cast<int32_t>(r);
    if (const long r = PreparaTransferencia(&arquivoSaldos, *this); r < 0)
        return static_cast<int32_t>(r);
    int32_t resultado = 0;
    // Only branches that appear in the list are handled, and an empty list gives 0 without opening
    // a file. The control position found first decides which balance file is written. An error
    // stops the run, with the earlier branches already updated.
    for (const auto& [filial, lista] : porFilial) {
        int64_t posicao = 0;
        resultado = AtualizaControleEstoque(filial, &posicao, &controle);
        if (resultado < 0) return resultado;
        resultado = AtualizaSaldoEstoqueFilial(posicao, lista, &arquivoSaldos);
        if (resultado < 0) return resultado;
    }
    return resultado;
}

// Finds the control record of the branch or appends one, and returns its position in posicao.
// Positions start at 1, which leaves 0 free to mean not found.
int32_t CQHAtualizaDadosVelmo::AtualizaControleEstoque(uint16_t filial, int64_t* posicao,
                                                       CQHArqBufferCtrlEstoque* buffer) {
    if (const long r = buffer->Abrir('G'); r < 0) return static_cast<int32_t>(r);
    *posicao = 0;
    CQHArqEx& arquivo = buffer->ArqCtrlEstoque;
    // One record's length at the start of the file is not counted: 96 bytes give 96 / 24 - 1 = 3
    // records. An empty file gives -1, and the loop does not run.
    const int64_t n = static_cast<int64_t>(arquivo.GetLength() / kTamanhoControle) - 1;
    uint8_t registro[kTamanhoControle];
    for (int64_t p = 1; p <= n; ++p) {
        if (const int e = arquivo.LeRegistro(p, registro); e != 0) return Status(e);
        if (Le<uint16_t>(registro, 20) == filial) {
            *posicao = p;
            break;
        }
    }
    if (*posicao == 0) {
        std::memset(registro, 0, sizeof registro);
        Poe<uint16_t>(registro, 20, filial);
        // Called with posicao at 0, which appends the record and puts its new position there for
        // the caller.
        if (const int e = arquivo.GravaRegistro(registro, posicao); e != 0) return Status(e);
    }
    // Closed here because the next step reads the same file through a buffer of its own.
    return static_cast<int32_t>(buffer->Fechar());
}

// Works in two passes: the first indexes the stored balances and sets their quantities to zero,
// the second writes the quantities of the ERP. A balance the ERP no longer lists thus stays in the
// file with quantity 0.
int32_t CQHAtualizaDadosVelmo::AtualizaSaldoEstoqueFilial(
    int64_t posicaoControle, const std::vector<const CQHVQDadosSaldoEstoque*>& saldos,
    CQHArqBufferSaldoEstoque* buffer) {
    // The stored control record is read back, since its first four bytes and its branch decide
    // below which balances belong to it.
    uint8_t controle[kTamanhoControle] = {};
    {
        CQHArqBufferCtrlEstoque leitura;
        if (const long r = PreparaTransferencia(&leitura, *this); r < 0)
            return static_cast<int32_t>(r);
        if (const long r = leitura.Abrir('L'); r < 0) return static_cast<int32_t>(r);
        if (const int e = leitura.ArqCtrlEstoque.LeRegistro(posicaoControle, controle); e != 0)
            return Status(e);
        leitura.Fechar();
    }
    // The position of the control record is also the number of the balance file, so a control
    // record must never move.
    const auto sequencia = static_cast<int32_t>(posicaoControle);
    // The initial quantity is set only in a file this import creates.
    const bool novo = buffer->ExisteArquivoSequencia(0x1, sequencia, 4) != 1;
    // Whether the file is new had to be settled before this line, because afterwards it exists in
    // either case.
    if (const long r = buffer->AbrirSequencia(sequencia, 4, 'G'); r < 0)
        return static_cast<int32_t>(r);
    CQHArqEx& arquivo = buffer->ArqSaldoEstoque;
    const int64_t n = Quantidade(&arquivo);
    std::unordered_map<ChaveSaldo, int64_t, HashChaveSaldo> mapa;
    // Reserves about a fifth more than needed, 1210 places for 1000 records, so that the map need
    // not grow while it is filled.
    if (n > 0) mapa.reserve(static_cast<size_t>(n) * 121 / 100);

    const int32_t lidos =
        PercorreEmLotes(&arquivo, kTamanhoSaldo, n, [&](int64_t p, uint8_t* registro) -> int32_t {
            if (Le<uint32_t>(registro, 32) == Le<uint32_t>(controle, 0) &&
                Le<uint16_t>(registro, 40) == Le<uint16_t>(controle, 20)) {
                // If two stored records have the same key, the later one replaces the earlier in
                // the index and receives the new quantity.
                mapa[ChaveDoRegistro(registro)] = p;
                // Clears bytes 8 to 23, the current quantity and the value after it; the initial
                // quantity in bytes 0 to 7 is kept.
                std::memset(registro + 8, 0, 16);
                Carimba(registro, kTamanhoSaldo);
            } else {
                // A record of another control or branch is blanked in place and not removed, so
                // the positions of the others stay valid.
                std::memset(registro, 0, kTamanhoSaldo);
            }
            int64_t posicao = p;
            return Status(arquivo.GravaRegistro(registro, &posicao));
        });
    if (lidos < 0) return lidos;

    uint8_t registro[kTamanhoSaldo];
    for (const CQHVQDadosSaldoEstoque* saldo : saldos) {
        const ChaveSaldo chave{saldo->GetPonteiroProduto(), saldo->GetPonteiroFilial(),
                               saldo->GetPonteiroItemGrade1(), saldo->GetPonteiroItemGrade2(),
                               saldo->GetPonteiroItemGrade3()};
        // Stays 0 for a key not yet in the file, and GravaRegistro then appends; otherwise it is
        // the place to overwrite.
        int64_t posicao = 0;
        if (auto it = mapa.find(chave); it != mapa.end()) {
            posicao = it->second;
            if (const int e = arquivo.LeRegistro(posicao, registro); e != 0) return Status(e);
        } else {
            std::memset(registro, 0, sizeof registro);
            Poe<uint16_t>(registro, 40, chave.filial);
            Poe<uint32_t>(registro, 42, chave.produto);
            Poe<uint16_t>(registro, 46, chave.grade1);
            Poe<uint16_t>(registro, 48, chave.grade2);
            Poe<uint16_t>(registro, 50, chave.grade3);
        }
        Poe<CY>(registro, 8, saldo->GetQuantidade());
        std::memset(registro + 16, 0, 8);
        // With a balance of 10000, a new file gets 10000 at both 0 and 8. In an existing file only
        // offset 8 changes, and a record added there starts with an initial quantity of 0.
        if (novo) Poe<CY>(registro, 0, saldo->GetQuantidade());
        // Must come after the last change to the bytes, so that the finished record is the one
        // stamped.
        Carimba(registro, kTamanhoSaldo);
        if (const int e = arquivo.GravaRegistro(registro, &posicao); e != 0) return Status(e);
    }
    return static_cast<int32_t>(buffer->Fechar());
}

int32_t CQHAtualizaDadosVelmo::AtualizaEmissorECF(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0800) == 0) return 0;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosEmissorECF> lista;
    if (!conexao->GetListaEmissorECF(&erro, &lista)) return FalhaLista(erro);
    CQHArqBufferECF buffer;
    if (const long r = PreparaTransferencia(&buffer, *this); r < 0) return static_cast<int32_t>(r);
    // The rates are rebuilt from nothing on each run, so the old file goes first. This has to
    // happen before Abrir and after the list has arrived.
    if (const int32_t r = ApagaCopia(buffer.Arquivos.GetArqEmissoraECFAliquota(false, true)); r < 0)
        return r;
    if (const long r = buffer.Abrir('G'); r < 0) return static_cast<int32_t>(r);

    auto grava = [&](int64_t posicao, int i) -> int32_t {
        const CQHVQDadosEmissorECF& elemento = lista.GetRef(i);
        // Starts as zeros, so a new printer, with position 0, gets zeros in the ranges that are
        // restored below.
        uint8_t guardado[sizeof(REG_QH_EMISSOR_ECF)] = {};
        if (posicao != 0) {
            if (const int e = buffer.ArqEmissoraECF.LeRegistro(posicao, guardado); e != 0)
                return Status(e);
        }
        REG_QH_EMISSOR_ECF convertido;
        DadosToReg(&elemento, &convertido);
        uint8_t registro[sizeof(REG_QH_EMISSOR_ECF)];
        std::memcpy(registro, &convertido, sizeof registro);
        // What the printer itself reported stays as the till stored it.
        for (const auto& [offset, largura] :
             {std::pair<size_t, size_t>{28, 8}, {42, 1}, {175, 12}, {187, 8}})
            std::memcpy(registro + offset, guardado + offset, largura);
        // First rate position and number of rates start over, because the old values refer to the
        // deleted file. Three rates written at 7, 8 and 9 leave 7 at offset 12 and 3 at offset 16.
        Poe<uint32_t>(registro, 12, 0);
        Poe<uint32_t>(registro, 16, 0);
        for (int k = 0; k < elemento.GetQuantidadeAliquota(); ++k) {
            REG_QH_EMISSOR_ECF_ALIQUOTA aliquota;
            DadosToReg(&elemento.GetRefAliquota(k), &aliquota);
            int64_t p = 0;
            if (const int e = buffer.ArqEmissoraECFAliquota.GravaRegistro(&aliquota, &p); e != 0)
                return Status(e);
            if (k == 0) Poe<uint32_t>(registro, 12, static_cast<uint32_t>(p));
            Poe<uint32_t>(registro, 16, Le<uint32_t>(registro, 16) + 1);
        }
        Carimba(registro, sizeof registro);
        return Status(buffer.ArqEmissoraECF.GravaRegistro(registro, &posicao));
    };
    // The key is the ERP pointer, read from the first four bytes of a stored record and from the
    // list entry. Both sides must build it alike, or known printers would be added again.
    return Mescla(
        &buffer.ArqEmissoraECF, lista.GetQuantidade(), {248, 201, true},
        [](const uint8_t* r) { return uint64_t{Le<uint32_t>(r, 0)}; },
        [&](int i) { return uint64_t{lista.GetRef(i).GetPonteiroECF()}; },
        [](const uint8_t*) { return true; }, grava, [&](uint8_t* r) { Carimba(r, 248); });
}

int32_t CQHAtualizaDadosVelmo::AtualizaEquipamento(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x2000) == 0) return 0;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosEquipamento> lista;
    if (!conexao->GetListaEquipamentos(&erro, &lista)) return FalhaLista(erro);
    CQHArqBufferEquipamento buffer;
    if (const long r = PreparaTransferencia(&buffer, *this); r < 0) return static_cast<int32_t>(r);
    // Removes the texts because grava writes them all again; keeping the file would make it grow
    // on each run.
    if (const int32_t r = ApagaCopia(buffer.Arquivos.GetArqEquipamentoTextos(false, true)); r < 0)
        return r;
    if (const long r = buffer.Abrir('G'); r < 0) return static_cast<int32_t>(r);
    auto grava = [&](int64_t posicao, int i) -> int32_t {
        const CQHVQDadosEquipamento& elemento = lista.GetRef(i);
        int64_t texto = 0;
        if (const int e = buffer.ArqEquipamentoTextos.GravaTexto(elemento.GetDescricao(), &texto);
            e != 0)
            return Status(e);
        REG_QH_EQUIPAMENTO registro;
        DadosToReg(&elemento, &registro);
        // The first eight bytes hold the position of the description. They are set after
        // DadosToReg, which clears the whole record.
        std::memcpy(registro.Reservado0, &texto, sizeof texto);
        return Status(buffer.ArqEquipamento.GravaRegistro(&registro, &posicao));
    };
    return Mescla(
        &buffer.ArqEquipamento, lista.GetQuantidade(), {48, 28, false},
        [](const uint8_t* r) { return uint64_t{Le<uint32_t>(r, 8)}; },
        [&](int i) { return uint64_t{lista.GetRef(i).GetPonteiroEquipamento()}; },
        [](const uint8_t*) { return true; }, grava, [](uint8_t*) {});
}

int32_t CQHAtualizaDadosVelmo::AtualizaMarcaModelo(uint32_t flags, CConexaoVelmo* conexao) {
    // Shares its bit with AtualizaEquipamento, so the two tables are refreshed in the same runs.
    if ((flags & 0x2000) == 0) return 0;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosMarcaModelo> lista;
    if (!conexao->GetListaMarcaModelo(&erro, &lista)) return FalhaLista(erro);
    CQHArqBufferMarcaModelo buffer;
    if (const long r = PreparaTransferencia(&buffer, *this); r < 0) return static_cast<int32_t>(r);
    if (const int32_t r = ApagaCopia(buffer.Arquivos.GetArqMarcaModeloTextos(false, true)); r < 0)
        return r;
    if (const long r = buffer.Abrir('G'); r < 0) return static_cast<int32_t>(r);
    auto grava = [&](int64_t posicao, int i) -> int32_t {
        const CQHVQDadosMarcaModelo& elemento = lista.GetRef(i);
        int64_t codigo = 0;
        int64_t descricao = 0;
        if (const int e = buffer.ArqMarcaModeloTextos.GravaTexto(elemento.GetCodigo(), &codigo);
            e != 0)
            return Status(e);
        if (const int e =
                buffer.ArqMarcaModeloTextos.GravaTexto(elemento.GetDescricao(), &descricao);
            e != 0)
            return Status(e);
        REG_QH_MARCA_MODELO registro;
        DadosToReg(&elemento, &registro);
        // Position of the code text in bytes 0 to 7 and of the description in 8 to 15; the pointer
        // used as key follows at 16 and the type at 20.
        std::memcpy(registro.Reservado0, &codigo, sizeof codigo);
        std::memcpy(registro.Reservado0 + 8, &descricao, sizeof descricao);
        return Status(buffer.ArqMarcaModelo.GravaRegistro(&registro, &posicao));
    };
    // Brands and models share the file and their pointers: the type is part of the key.
    return Mescla(
        &buffer.ArqMarcaModelo, lista.GetQuantidade(), {40, 21, false},
        [](const uint8_t* r) { return (uint64_t{Le<uint32_t>(r, 16)} << 8) | r[20]; },
        [&](int i) {
            const CQHVQDadosMarcaModelo& m = lista.GetRef(i);
            // The shift leaves the low eight bits for the type: pointer 5 gives 1281 with type 1
            // and 1282 with type 2. The stored side above packs its bytes in the same way.
            return (uint64_t{m.GetPonteiroMarcaModelo()} << 8) | m.GetTipo();
        },
        [](const uint8_t*) { return true; }, grava, [](uint8_t*) {});
}

int32_t CQHAtualizaDadosVelmo::AtualizaCategoria(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0200) == 0) return 0;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosCategoria> lista;
    if (!conexao->GetListaCategoria(&erro, &lista)) return FalhaLista(erro);
    CQHArqBufferCategoria buffer;
    // Categories have no separate text file, so there is nothing to delete between preparing and
    // opening, and one call does both.
    if (const long r = AbreTransferencia(&buffer, 'G'); r < 0) return static_cast<int32_t>(r);
    auto grava = [&](int64_t posicao, int i) -> int32_t {
        REG_QH_CATEGORIA registro;
        DadosToReg(&lista.GetRef(i), &registro);
        return Status(buffer.ArqCategoria.GravaRegistro(&registro, &posicao));
    };
    return Mescla(
        &buffer.ArqCategoria, lista.GetQuantidade(), {96, 4, false},
        [](const uint8_t* r) { return uint64_t{Le<uint32_t>(r, 0)}; },
        [&](int i) { return uint64_t{lista.GetRef(i).GetPonteiroVelmoCategoria()}; },
        [](const uint8_t*) { return true; }, grava, [](uint8_t*) {});
}

int32_t CQHAtualizaDadosVelmo::AtualizaConfiguracoes(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x4000) == 0) return 0;
    CQHDadosErro erro;
    CQHVQDadosConfiguracoes configuracoes;
    if (!conexao->GetConfiguracoes(&erro, &configuracoes)) return FalhaLista(erro);
    CQHArqBufferConfiguracoes buffer;
    // The result of opening is kept because it is also what the step returns on success; a
    // positive value reaches the caller.
    const long aberto = AbreTransferencia(&buffer, 'G');
    if (aberto < 0) return static_cast<int32_t>(aberto);
    REG_QH_CONFIGURACOES registro;
    DadosToReg(&configuracoes, &registro);
    // There is one configuration per file, so it is written over the header and needs neither key
    // nor merge.
    if (const int e = buffer.ArqConfiguracoes.GravaCabecalho(&registro, sizeof registro); e != 0)
        return Status(e);
    return static_cast<int32_t>(aberto);
}
