/*
 * Reads and edits INI files as a list of text lines, so that comments, blank lines and order
 * survive a change. Lookups scan the lines for a section header and then for a key up to the next
 * header; edits replace, insert or erase lines in that list. The static read functions load the
 * file afresh on each call and take no lock. The static write functions check their names first
 * and then go through Altera, which holds a folder lock across load, change and save.
 */
#include "plataforma/ArquivoIni.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "plataforma/GravacaoAtomica.h"

namespace {

constexpr size_t npos = std::string::npos;

// Folds to upper case one byte at a time, for example 0xE9 to 0xC9. 0xF7 is the division sign and
// has no case, so it is left out of the range.
unsigned char Dobra(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // Windows-1252 Latin letters: à..þ (but ÷) and the few letters of 0x80..0x9F.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    // These letters do not sit 32 apart from their capitals, so they are mapped one by one.
    switch (c) {
        case 0x9A:
            return 0x8A;
        case 0x9C:
            return 0x8C;
        case 0x9E:
            return 0x8E;
        case 0xFF:
            return 0x9F;
        default:
            return c;
    }
}

bool Branco(char c) { return c == ' ' || c == '\t'; }

// A carriage return is cut at the right end only; blanks are cut at both.
std::string Apara(const std::string& s) {
    size_t i = 0, f = s.size();
    while (i < f && Branco(s[i])) ++i;
    while (f > i && (Branco(s[f - 1]) || s[f - 1] == '\r')) --f;
    return s.substr(i, f - i);
}

// The section named by a header line, or nothing when the line is not one.
std::optional<std::string> NomeSecao(const std::string& linha) {
    size_t i = 0;
    while (i < linha.size() && Branco(linha[i])) ++i;
    if (i >= linha.size() || linha[i] != '[') return std::nullopt;
    // Text after the bracket is ignored, and without a closing bracket the rest of the line is the
    // name. In "[ Geral ]", i is 0 and f is 8, so the seven characters between are taken and
    // trimmed to "Geral". "[]" still counts as a header, with an empty name.
    size_t f = linha.find(']', i + 1);
    return Apara(linha.substr(i + 1, f == npos ? npos : f - i - 1));
}

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<std::string> NomeChave(const std::string& linha) {
    std::string a = Apara(linha);
    if (a.empty() || a[0] == ';' || a[0] == '[') return std::nullopt;
    // The first equals sign splits the line, so "a=b=c" has key "a" and value "b=c".
    size_t igual = linha.find('=');
    if (igual == npos) return std::nullopt;
    return Apara(linha.substr(0, igual));
}

// Needs a line that contains an equals sign, as AchaChave guarantees for the lines it finds.
std::string ValorBruto(const std::string& linha) {
    std::string v = linha.substr(linha.find('=') + 1);
    if (!v.empty() && v.back() == '\r') v.pop_back();
    return v;
}

// Windows trims the value and drops one pair of matching quotes around it.
std::string ValorLido(const std::string& bruto) {
    std::string v = Apara(bruto);
    // Blanks inside the quotes survive because trimming came first. The size check keeps a lone
    // quote from being taken as its own pair.
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
        v = v.substr(1, v.size() - 2);
    return v;
}

// The explicit length 3 puts the zero byte in the set; without it the literal would end before
// that byte.
bool SemQuebras(const std::string& s) { return s.find_first_of(std::string("\r\n\0", 3)) == npos; }

// A bare file name gives "." and "/a.ini" gives "/", so the result can be opened as a folder.
std::string PastaDe(const std::string& arquivo) {
    size_t barra = arquivo.rfind('/');
    if (barra == npos) return ".";
    if (barra == 0) return "/";
    return arquivo.substr(0, barra);
}

// Holds an exclusive flock on the folder, not on the INI file, because saving replaces the file by
// a rename and a lock on the old file would not stop a writer that opens the new one. The lock is
// advisory and binds those who also take it. Closing the descriptor releases it, so copying is
// forbidden.
class TravaPasta {
public:
    explicit TravaPasta(const std::string& pasta) {
        // Close-on-exec keeps a program started meanwhile from inheriting the descriptor and
        // holding the lock longer.
        fd_ = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        int r;
        // A signal can interrupt the wait, which is then simply resumed.
        do r = ::flock(fd_, LOCK_EX);
        while (r != 0 && errno == EINTR);
        if (r != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~TravaPasta() {
        if (fd_ >= 0) ::close(fd_);
    }
    TravaPasta(const TravaPasta&) = delete;
    TravaPasta& operator=(const TravaPasta&) = delete;
    bool Ok() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace

bool ArquivoIni::MesmoNome(const std::string& a, const std::string& b) {
    // Folding never changes the length, so names of different sizes cannot match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Dobra(static_cast<unsigned char>(a[i])) != Dobra(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool ArquivoIni::NomeValido(const std::string& nome) {
    std::string a = Apara(nome);
    // Line breaks are looked for in the untrimmed name, since trimming would hide a trailing
    // carriage return. A leading bracket or semicolon would make the line read back as a header or
    // a comment.
    return !a.empty() && SemQuebras(nome) && nome.find('=') == npos && a[0] != '[' && a[0] != ';';
}

bool ArquivoIni::SecaoValida(const std::string& secao) {
    // A closing bracket would cut the name short when the header is read back.
    return !Apara(secao).empty() && SemQuebras(secao) && secao.find(']') == npos;
}

bool ArquivoIni::ValorValido(const std::string& valor) { return SemQuebras(valor); }

bool ArquivoIni::Carrega(const std::string& arquivo) {
    // The old content goes first, so a failed load leaves an empty document and not the previous
    // one.
    linhas_.clear();
    fimLinha_ = "\r\n";
    int fd = ::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that does not exist is a valid empty document; any other failure to open is an error.
    if (fd < 0) return errno == ENOENT;
    std::string dados;
    char bloco[8192];
    for (;;) {
        ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        dados.append(bloco, static_cast<size_t>(n));
    }
    ::close(fd);
    size_t primeira = dados.find('\n');
    // The first line break decides the ending that Salva writes on all lines, so a file with mixed
    // endings becomes uniform. A file without a line break gets the Windows ending.
    if (primeira != npos && (primeira == 0 || dados[primeira - 1] != '\r')) fimLinha_ = "\n";
    size_t i = 0;
    while (i < dados.size()) {
        size_t f = dados.find('\n', i);
        std::string linha = dados.substr(i, f == npos ? npos : f - i);
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        linhas_.push_back(std::move(linha));
        // "a\nb" and "a\nb\n" both load as two lines: a final line break does not add an empty
        // one.
        if (f == npos) break;
        i = f + 1;
    }
    return true;
}

bool ArquivoIni::Salva(const std::string& arquivo) const {
    std::string dados;
    for (const auto& l : linhas_) dados += l + fimLinha_;
    return gravacao::Grava(arquivo, dados);
}

size_t ArquivoIni::AchaSecao(const std::string& secao) const {
    std::string procurada = Apara(secao);
    for (size_t i = 0; i < linhas_.size(); ++i) {
        auto nome = NomeSecao(linhas_[i]);
        // With repeated headers the first one wins, and keys under a later one are not seen.
        if (nome && MesmoNome(*nome, procurada)) return i;
    }
    return npos;
}

// The end is exclusive: the index of the next header, or the line count for the last section.
size_t ArquivoIni::FimSecao(size_t inicio) const {
    for (size_t i = inicio + 1; i < linhas_.size(); ++i)
        if (NomeSecao(linhas_[i])) return i;
    return linhas_.size();
}

size_t ArquivoIni::AchaChave(size_t inicio, const std::string& chave) const {
    std::string procurada = Apara(chave);
    size_t fim = FimSecao(inicio);
    for (size_t i = inicio + 1; i < fim; ++i) {
        auto nome = NomeChave(linhas_[i]);
        if (nome && MesmoNome(*nome, procurada)) return i;
    }
    return npos;
}

std::optional<std::string> ArquivoIni::LeBruto(const std::string& secao,
                                               const std::string& chave) const {
    size_t s = AchaSecao(secao);
    if (s == npos) return std::nullopt;
    size_t c = AchaChave(s, chave);
    if (c == npos) return std::nullopt;
    return ValorBruto(linhas_[c]);
}

std::optional<std::string> ArquivoIni::Le(const std::string& secao,
                                          const std::string& chave) const {
    auto bruto = LeBruto(secao, chave);
    if (!bruto) return std::nullopt;
    return ValorLido(*bruto);
}

bool ArquivoIni::Define(const std::string& secao, const std::string& chave,
                        const std::string& valor) {
    // Checked before any change, so a refused call leaves the document as it was.
    if (!SecaoValida(secao) || !NomeValido(chave) || !ValorValido(valor)) return false;
    size_t s = AchaSecao(secao);
    if (s == npos) {
        // A blank line sets the new section apart, unless the document is empty or already ends in
        // one.
        if (!linhas_.empty() && !Apara(linhas_.back()).empty()) linhas_.emplace_back();
        linhas_.push_back("[" + Apara(secao) + "]");
        linhas_.push_back(Apara(chave) + "=" + valor);
        return true;
    }
    size_t c = AchaChave(s, chave);
    if (c != npos) {
        // Keep the key's own spelling.
        linhas_[c] = *NomeChave(linhas_[c]) + "=" + valor;
        return true;
    }
    size_t fim = FimSecao(s);
    // New keys go after the last key line, ahead of trailing blanks and comments. With the header
    // at 0, keys at 1 and 2 and a blank line at 3, the new line goes to index 3; with no keys it
    // follows the header.
    size_t depois = s + 1;
    for (size_t i = s + 1; i < fim; ++i)
        if (NomeChave(linhas_[i])) depois = i + 1;
    linhas_.insert(linhas_.begin() + static_cast<std::ptrdiff_t>(depois),
                   Apara(chave) + "=" + valor);
    return true;
}

bool ArquivoIni::Apaga(const std::string& secao, const std::string& chave) {
    size_t s = AchaSecao(secao);
    if (s == npos) return false;
    size_t c = AchaChave(s, chave);
    if (c == npos) return false;
    linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(c));
    return true;
}

bool ArquivoIni::RemoveSecao(const std::string& secao) {
    size_t s = AchaSecao(secao);
    if (s == npos) return false;
    size_t fim = FimSecao(s);
    // Comments and blank lines up to the next header go with the section. A second section of the
    // same name stays.
    linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(s),
                  linhas_.begin() + static_cast<std::ptrdiff_t>(fim));
    return true;
}

std::vector<std::string> ArquivoIni::Secoes() const {
    std::vector<std::string> r;
    for (const auto& l : linhas_) {
        auto nome = NomeSecao(l);
        if (!nome) continue;
        bool visto = false;
        // Names that differ only in case count as one, and the first spelling is kept.
        for (const auto& n : r) visto = visto || MesmoNome(n, *nome);
        if (!visto) r.push_back(*nome);
    }
    return r;
}

std::vector<std::string> ArquivoIni::Chaves(const std::string& secao) const {
    std::vector<std::string> r;
    size_t s = AchaSecao(secao);
    if (s == npos) return r;
    size_t fim = FimSecao(s);
    for (size_t i = s + 1; i < fim; ++i) {
        auto nome = NomeChave(linhas_[i]);
        if (!nome) continue;
        bool visto = false;
        for (const auto& n : r) visto = visto || MesmoNome(n, *nome);
        if (!visto) r.push_back(*nome);
    }
    return r;
}

bool ArquivoIni::Altera(const std::string& arquivo,
                        const std::function<bool(ArquivoIni&)>& alteracao) {
    // Taken before loading, so no other writer using this lock can save between the read and the
    // write, and held until after Salva. The callback must not call Altera for the same folder:
    // the second flock would wait for the first forever.
    TravaPasta trava(PastaDe(arquivo));
    if (!trava.Ok()) return false;
    ArquivoIni ini;
    // An existing file that cannot be read stops here, so it is not overwritten by a nearly empty
    // document.
    if (!ini.Carrega(arquivo)) return false;
    if (!alteracao(ini)) return false;
    return ini.Salva(arquivo);
}

std::string ArquivoIni::LeTexto(const std::string& arquivo, const std::string& secao,
                                const std::string& chave, const std::string& padrao,
                                size_t tamanho) {
    std::string r;
    ArquivoIni ini;
    std::optional<std::string> valor;
    if (ini.Carrega(arquivo)) valor = ini.Le(secao, chave);
    if (valor) {
        r = *valor;
    } else {
        // The default is used only when the key is not found; a key with an empty value gives
        // empty text.
        r = padrao;
        while (!r.empty() && Branco(r.back())) r.pop_back();
    }
    if (tamanho == 0) return {};
    // The size counts a terminating zero, as in a C buffer: with tamanho 5, "abcdef" is cut to
    // "abcd".
    if (r.size() > tamanho - 1) r.resize(tamanho - 1);
    return r;
}

int32_t ArquivoIni::LeInteiro(const std::string& arquivo, const std::string& secao,
                              const std::string& chave, int32_t padrao) {
    ArquivoIni ini;
    if (!ini.Carrega(arquivo)) return padrao;
    auto valor = ini.Le(secao, chave);
    if (!valor || valor->empty()) return padrao;
    // Conversion stops at the first non-digit, so "12abc" gives 12. Text with no leading number
    // gives 0, not the default.
    return static_cast<int32_t>(std::strtol(valor->c_str(), nullptr, 10));
}

bool ArquivoIni::GravaTexto(const std::string& arquivo, const std::string& secao,
                            const std::string& chave, const std::optional<std::string>& valor) {
    if (!SecaoValida(secao) || !NomeValido(chave) || (valor && !ValorValido(*valor))) return false;
    return Altera(arquivo, [&](ArquivoIni& ini) {
        if (valor) return ini.Define(secao, chave, *valor);
        // The result is ignored because removing a key that is not there counts as success.
        ini.Apaga(secao, chave);
        return true;
    });
}

bool ArquivoIni::ApagaSecao(const std::string& arquivo, const std::string& secao) {
    if (!SecaoValida(secao)) return false;
    return Altera(arquivo, [&](ArquivoIni& ini) {
        // As with keys, a section that is already absent is not an error, and the file is still
        // saved.
        ini.RemoveSecao(secao);
        return true;
    });
}
