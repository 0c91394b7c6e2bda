/*
 * Handles start-up and shutdown of the server object, the guarded run of the ERP import, and the
 * conversion of UTF-16 text to Windows-1252. Start-up runs the base class first and then creates
 * the MD5 generator; shutdown drops the generator, the product buffer and the index before the
 * base finishes. The import passes its state and permission checks before any query object is
 * readied, and a failed run hands its last error to the caller.
 */
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <new>

#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"
#include "vbnucleo/servidor/StatusServidor.h"

CServidorConexaoVelmo::CServidorConexaoVelmo() = default;

CServidorConexaoVelmo::~CServidorConexaoVelmo() {
    // Called here because, once the base destructor runs, virtual calls no longer reach this
    // class's OnFinaliza.
    Finaliza();
    m_mapaFiliais.clear();
}

long CServidorConexaoVelmo::Inicializa(const _REG_QH_INICIALIZAPS& inicializa) {
    CQHDadosInicializa dados;
    dados.CopiarDe(&inicializa);
    // The company code is at most 23 characters.
    return CZVInicializador::Inicializa(dados.GetEmpresa().substr(0, 23), dados.GetUsuario(),
                                        dados.GetNumeroSessao());
}

long CServidorConexaoVelmo::OnInicializa() {
    if (const long r = CServidor::OnInicializa(); r < 0) return r;
    m_md5.reset(new (std::nothrow) CQHGeradorMD5());
    if (!m_md5) return E_OUTOFMEMORY;
    return 0;
}

long CServidorConexaoVelmo::OnFinaliza() {
    m_md5.reset();
    {
        std::lock_guard<std::mutex> trava(m_mutexProdutos);
        m_bufferProdutos.reset();
        // Forgets the buffer just destroyed, under the same products lock, so the index never
        // trusts notes tied to a dead address.
        NotaBufferIndice(nullptr);
    }
    std::lock_guard<std::mutex> trava(m_mutexIndice);
    // Drops only this object's share: a call still holding a snapshot keeps the index alive. The
    // lock stays held through the base's finish below.
    m_indice.reset();
    return CServidor::OnFinaliza();
}

long CServidorConexaoVelmo::FuncaoGenerica(uint32_t, const _REG_QH_FUNCAO_GENERICAPS&,
                                           _REG_QH_FUNCAO_GENERICAPS**) {
    return QH_E_NAO_IMPLEMENTADO;
}

namespace {
std::atomic<CServidorConexaoVelmo::ImportadorDados> g_importador{nullptr};
}  // namespace

void CServidorConexaoVelmo::DefineImportadorDados(ImportadorDados importador) {
    g_importador.store(importador);
}

long CServidorConexaoVelmo::AtualizaDados(_REG_QH_RETORNO_ERROPS* erro, uint32_t tabelas) {
    if (GetBaseLocal()) return QH_E_SOMENTE_SERVIDOR;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    m_erroAcesso = CQHDadosErro();
    // An import is asked for by a user: a supervisor or one with the right.
    if (const long r =
            VerificaDireito(offsetof(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ImportarCadatros));
        r < 0) {
        return r;
    }
    CQHAtualizaDadosVelmo importacao;
    if (const long r = InicializaConsulta(&importacao); r < 0) return r;
    // Loaded once, so a concurrent DefineImportadorDados cannot change the pointer between the
    // null test and the call.
    const ImportadorDados importador = g_importador.load();
    const long r = importador != nullptr ? importador(importacao, tabelas)
                                         : importacao.AtualizaDados(tabelas);
    // The error record is written only when the run itself fails; success and the early returns
    // leave it untouched.
    if (r < 0 && !DadosToPs(*importacao.GetConexoes()->GetUltimoErro(), erro)) {
        return E_OUTOFMEMORY;
    }
    return r;
}

bool CServidorConexaoVelmo::DadosToPs(const CQHDadosErro& dados, _REG_QH_RETORNO_ERROPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    try {
        dados.CopiarPara(ps);
    } catch (const std::bad_alloc&) {
        // The copy may have stopped midway, so the caller is left no partial text to read or free.
        ps->TamanhoMensagem = 0;
        ps->Mensagem = nullptr;
        return false;
    }
    return true;
}

namespace velmo {

std::string Ansi(const std::u16string& texto) {
    // Windows-1252 positions 0x80 to 0x9F; 0 marks an unused position.
    static constexpr char16_t kAlto[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string saida;
    saida.reserve(texto.size());
    for (const char16_t c : texto) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            saida.push_back(static_cast<char>(c));
            continue;
        }
        char convertido = '?';
        // The index gives the byte: 0x2013 sits at 22, so it becomes 0x80 + 22 = 0x96. Units not
        // in the table stay '?', and a surrogate pair yields two.
        for (int i = 0; i < 32; ++i) {
            if (kAlto[i] != 0 && kAlto[i] == c) convertido = static_cast<char>(0x80 + i);
        }
        saida.push_back(convertido);
    }
    return saida;
}

}  // namespace velmo
